// The program's scheduler: timers on the Qt event loop.
#pragma once

#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace platform {

class RealScheduler final : public Scheduler {
public:
    RealScheduler();
    ~RealScheduler() override;

    std::int64_t nowMs() const override { return clock_.elapsed(); }
    bool doEvents() override;
    void post(std::function<void()> task) override;

    // Qt timers running, for tests.
    std::size_t beats() const { return beats_.size(); }

protected:
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;

private:
    // Timers of one interval started within a moment of each other share one Qt timer, so that they wake the
    // program once, not once each.
    struct Beat {
        std::unique_ptr<QTimer> qtimer;
        std::vector<Timer*> timers;
    };
    struct Firing {
        Beat* beat;
        Timer* timer;
    };

    void join(Timer& timer, Beat& beat);
    void startBeat(Timer& timer);
    void leave(Timer& timer);
    void fireBeat(const std::shared_ptr<Beat>& beat);
    // A handler waiting in a nested event loop holds up its Qt timer: the others of its beat go on with their own.
    void releaseWaitingBeats();

    QElapsedTimer clock_;
    std::vector<std::shared_ptr<Beat>> beats_;
    std::map<Timer*, Beat*> beatOf_;
    std::vector<Firing> firing_;
    QObject context_;
};

} // namespace platform
