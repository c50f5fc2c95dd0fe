// One running copy per user: the first start listens, a later start hands over an activation code and exits.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform {

class SingleInstance {
public:
    // `key` names the channel; it is made private to the current user.
    explicit SingleInstance(const QString& key);
    ~SingleInstance();

    // True when this process is now the running copy; `onActivate` then receives every code a later start sends.
    // False when another copy runs: `code` has been handed to it.
    bool claim(int code, std::function<void(int)> onActivate);
    // Gives up the channel and the lock now, as the destructor would, for an end that skips the destructors.
    void release();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
