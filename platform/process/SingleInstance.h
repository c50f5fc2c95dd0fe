// One running copy per user: the first start listens, a later start hands over its activation and exits.
#pragma once

#include "platform/process/ActivationMessage.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {

class SingleInstance {
public:
    // `key` names the channel; it is made private to the current user.
    explicit SingleInstance(const QString& key);
    ~SingleInstance();

    // True when this process is now the running copy; `onActivate` then receives what every later start sends.
    // False when another copy runs: `mine` has been handed to it.
    bool claim(const Activation& mine, std::function<void(const Activation&)> onActivate);
    // Gives up the channel and the lock now, as the destructor would, for an end that skips the destructors.
    void release();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
