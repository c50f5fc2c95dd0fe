// The program's scheduler: timers on the Qt event loop.
#pragma once

#include "platform/clock/Scheduler.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <vector>

namespace platform {

class RealScheduler final : public Scheduler {
public:
    RealScheduler();
    ~RealScheduler() override;

    std::int64_t nowMs() const override { return clock_.elapsed(); }
    bool doEvents() override;
    void post(std::function<void()> task) override;

protected:
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;

private:
    // Takes the Qt timers' events: each goes straight to its handler, with no signal on the way.
    class TimerEvents final : public QObject {
    public:
        explicit TimerEvents(RealScheduler& scheduler) : scheduler_(scheduler) {}

    protected:
        void timerEvent(QTimerEvent* event) override;

    private:
        RealScheduler& scheduler_;
    };

    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t order; // tells a timer restarted meanwhile from the one that was due
    };

    // `due`, or the first tick after it on the beat of a running timer whose interval divides `interval` or is a
    // multiple of it: timers started a few milliseconds apart (a screen's load between them) would otherwise each
    // wake the program on their own. Only the first tick comes later, by less than a beat.
    std::int64_t onSharedBeat(std::int64_t due, std::int64_t interval) const;
    // The timer due first; null when none runs.
    const Entry* earliest() const;
    // One Qt timer wakes the program at the earliest due time; the timers due within a moment of it fire on the
    // same wake-up, so that timers of one interval and its multiples wake the program once, not once each. It
    // repeats, and is started anew only when the earliest due time leaves its beat.
    void wakeAtEarliest();
    // Qt holds back a timer while its own handler runs: a handler waiting in a nested event loop has the others
    // woken by a second timer.
    void wakeWhileWaiting();
    void wokenOnBeat();
    void fireDue();

    QElapsedTimer clock_;
    std::vector<Entry> entries_;
    std::uint64_t order_ = 0;
    TimerEvents timerEvents_{*this};
    QBasicTimer wakeUp_;
    int wakeUpInterval_ = 0;
    std::int64_t wakeUpDue_ = 0; // when wakeUp_ fires next, on nowMs()
    QBasicTimer wakeUpWhileWaiting_;
    int handlersRunning_ = 0;
};

} // namespace platform
