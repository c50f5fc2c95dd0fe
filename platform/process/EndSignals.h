// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP: a logout, Ctrl+C, a shutdown), brought into the
// event loop: the signal handler only writes to a pipe the loop watches, so the program ends from a handler of its
// own, never from the middle of whatever it was doing.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class EndSignals {
public:
    // Catches the three signals from now on; `onEnd` runs in the event loop, with the signal's number, once one has
    // arrived. Only one may exist at a time. Needs the Qt application.
    explicit EndSignals(std::function<void(int)> onEnd);
    // Gives the signals back their default actions.
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    std::function<void(int)> onEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace platform
