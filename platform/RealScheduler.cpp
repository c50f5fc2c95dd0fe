// Timers on the Qt event loop. Precise timers keep the one-second game clock free of drift.
#include "platform/RealScheduler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QVarLengthArray>

#include <algorithm>

namespace platform {

namespace {

// How much earlier than its interval a timer may first fire to share a beat already running.
constexpr int JoinWithinMs = 2;
// The most beats a timer may count between its ticks. A stall of the event loop longer than the beat's interval
// moves the beat's phase; a timer that ticks more rarely than this (the game clock) keeps a Qt timer of its own,
// which only a stall longer than its own interval moves.
constexpr int MostBeatsPerTick = 8;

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
        // Joins a beat that has just fired: its ticks from now on fall at most that much before the timer's own.
        if (interval % beat->interval == 0 && interval / beat->interval <= MostBeatsPerTick &&
            beat->qtimer->remainingTime() >= beat->interval - JoinWithinMs) {
            join(timer, *beat, interval / beat->interval);
            return;
        }
    }
    startBeat(timer, interval);
}

void RealScheduler::timerDestroyed(Timer& timer) {
    leave(timer);
}

void RealScheduler::join(Timer& timer, Beat& beat, int every) {
    beat.members.push_back({&timer, every, every, ++joins_});
    beatOf_[&timer] = &beat;
}

void RealScheduler::startBeat(Timer& timer, int firstMs) {
    auto beat = std::make_shared<Beat>();
    beat->interval = timer.interval();
    beat->qtimer = std::make_unique<QTimer>();
    beat->qtimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(beat->qtimer.get(), &QTimer::timeout, [this, weak = std::weak_ptr<Beat>(beat)] {
        const auto beat = weak.lock();
        if (!beat)
            return;
        // A first period cut short to keep a tick where it was gives way to the full one.
        if (beat->qtimer->interval() != beat->interval)
            beat->qtimer->setInterval(beat->interval);
        fireBeat(beat);
    });
    beat->qtimer->start(firstMs);
    join(timer, *beat, 1);
    beats_.push_back(std::move(beat));
}

void RealScheduler::leave(Timer& timer) {
    const auto it = beatOf_.find(&timer);
    if (it == beatOf_.end())
        return;
    Beat* beat = it->second;
    beatOf_.erase(it);
    std::erase_if(beat->members, [&](const Member& m) { return m.timer == &timer; });
    // A beat with none of its own interval left would wake the program for nothing but counting: the rest move
    // to beats of their own.
    std::vector<std::pair<Timer*, int>> moving;
    if (std::none_of(beat->members.begin(), beat->members.end(), [](const Member& m) { return m.every == 1; })) {
        for (const Member& m : beat->members) {
            moving.emplace_back(m.timer, nextTickMs(*beat, m));
            beatOf_.erase(m.timer);
        }
        beat->members.clear();
        beat->qtimer->stop();
        // Its timeout may be the caller; the Qt timer goes once control is back in the event loop.
        beat->qtimer.release()->deleteLater();
        std::erase_if(beats_, [&](const auto& b) { return b.get() == beat; });
    }
    for (const auto& [timer, firstMs] : moving)
        startBeat(*timer, firstMs);
}

int RealScheduler::nextTickMs(const Beat& beat, const Member& member) {
    return std::max(0, beat.qtimer->remainingTime()) + (member.countdown - 1) * beat.interval;
}

void RealScheduler::rehome(Beat& beat, Timer& timer) {
    const auto m =
        std::find_if(beat.members.begin(), beat.members.end(), [&](const Member& m) { return m.timer == &timer; });
    if (m == beat.members.end())
        return;
    const int firstMs = nextTickMs(beat, *m);
    leave(timer);
    startBeat(timer, firstMs);
}

void RealScheduler::fireBeat(const std::shared_ptr<Beat>& beat) {
    // A beat holds a handful of timers: no allocation on each of its 40 ticks a second.
    QVarLengthArray<Member, 8> due;
    for (Member& m : beat->members) {
        if (--m.countdown > 0)
            continue;
        m.countdown = m.every;
        due.push_back(m);
    }
    // Handlers start and stop timers: fire those that were due and are still in this beat as they were, which
    // stays alive until the last has fired.
    for (const Member& m : due) {
        const auto still = std::find_if(beat->members.begin(), beat->members.end(),
                                        [&](const Member& o) { return o.joined == m.joined; });
        if (still == beat->members.end())
            continue;
        firing_.push_back({beat.get(), m.timer});
        Scheduler::fire(*m.timer);
        firing_.pop_back();
    }
}

void RealScheduler::releaseWaitingBeats() {
    for (const Firing& firing : firing_) {
        std::vector<Timer*> others;
        for (const Member& m : firing.beat->members)
            if (m.timer != firing.timer)
                others.push_back(m.timer);
        for (Timer* timer : others)
            rehome(*firing.beat, *timer);
    }
}

} // namespace platform
