// Timers on the Qt event loop. Precise timers keep the one-second game clock free of drift.
#include "platform/RealScheduler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

// How much earlier than its interval a timer may first fire to share a beat already running.
constexpr int JoinWithinMs = 2;

} // namespace

RealScheduler::RealScheduler() {
    clock_.start();
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context_,
                         [this] { releaseWaitingBeats(); });
}

RealScheduler::~RealScheduler() = default;

bool RealScheduler::doEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    return true;
}

void RealScheduler::post(std::function<void()> task) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

void RealScheduler::timerChanged(Timer& timer) {
    leave(timer);
    if (!timer.running())
        return;
    const int interval = timer.interval();
    for (const auto& beat : beats_) {
        if (beat->qtimer->interval() == interval && beat->qtimer->remainingTime() >= interval - JoinWithinMs) {
            join(timer, *beat);
            return;
        }
    }
    startBeat(timer);
}

void RealScheduler::timerDestroyed(Timer& timer) {
    leave(timer);
}

void RealScheduler::join(Timer& timer, Beat& beat) {
    beat.timers.push_back(&timer);
    beatOf_[&timer] = &beat;
}

void RealScheduler::startBeat(Timer& timer) {
    auto beat = std::make_shared<Beat>();
    beat->qtimer = std::make_unique<QTimer>();
    beat->qtimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(beat->qtimer.get(), &QTimer::timeout, [this, weak = std::weak_ptr<Beat>(beat)] {
        if (const auto beat = weak.lock())
            fireBeat(beat);
    });
    beat->qtimer->start(timer.interval());
    join(timer, *beat);
    beats_.push_back(std::move(beat));
}

void RealScheduler::leave(Timer& timer) {
    const auto it = beatOf_.find(&timer);
    if (it == beatOf_.end())
        return;
    Beat* beat = it->second;
    beatOf_.erase(it);
    std::erase(beat->timers, &timer);
    if (beat->timers.empty()) {
        beat->qtimer->stop();
        // Its timeout may be the caller; the Qt timer goes once control is back in the event loop.
        beat->qtimer.release()->deleteLater();
        std::erase_if(beats_, [&](const auto& b) { return b.get() == beat; });
    }
}

void RealScheduler::fireBeat(const std::shared_ptr<Beat>& beat) {
    // Handlers start and stop timers: fire those that were due and are still in this beat, which stays alive
    // until the last has fired.
    const std::vector<Timer*> due = beat->timers;
    for (Timer* timer : due) {
        const auto it = beatOf_.find(timer);
        if (it == beatOf_.end() || it->second != beat.get())
            continue;
        firing_.push_back({beat.get(), timer});
        Scheduler::fire(*timer);
        firing_.pop_back();
    }
}

void RealScheduler::releaseWaitingBeats() {
    for (const Firing& firing : firing_) {
        const std::vector<Timer*> others = firing.beat->timers;
        for (Timer* timer : others) {
            if (timer == firing.timer)
                continue;
            leave(*timer);
            startBeat(*timer);
        }
    }
}

} // namespace platform
