// Timers on the Qt event loop. Each keeps its due time on a steady grid, so the one-second game clock does not drift.
#include "platform/clock/RealScheduler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>

namespace platform {

namespace {

// How much later than the earliest due time a timer may be due and still fire on its wake-up.
constexpr std::int64_t DueTogetherMs = 2;
// How far behind its grid a timer may fall before the ticks it missed are dropped rather than caught up.
constexpr std::int64_t MostBehindMs = 200;

} // namespace

RealScheduler::RealScheduler() {
    clock_.start();
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &timerEvents_, [this] {
            if (handlersRunning_ > 0)
                wakeWhileWaiting();
        });
    }
}

void RealScheduler::TimerEvents::timerEvent(QTimerEvent* event) {
    if (event->timerId() == scheduler_.wakeUp_.timerId()) {
        scheduler_.wokenOnBeat();
    } else if (event->timerId() == scheduler_.wakeUpWhileWaiting_.timerId()) {
        scheduler_.wakeUpWhileWaiting_.stop();
        scheduler_.fireDue();
    }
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
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
    if (timer.running())
        entries_.push_back({&timer, onSharedBeat(nowMs() + timer.interval(), timer.interval()), order_++});
    wakeAtEarliest();
}

std::int64_t RealScheduler::onSharedBeat(std::int64_t due, std::int64_t interval) const {
    std::int64_t beat = 0;
    std::int64_t beatDue = 0;
    for (const Entry& e : entries_) {
        const std::int64_t other = e.timer->interval();
        if (interval % other != 0 && other % interval != 0)
            continue;
        const std::int64_t step = std::min(other, interval);
        if (beat == 0 || step < beat) {
            beat = step;
            beatDue = e.due;
        }
    }
    if (beat == 0)
        return due;
    return due + ((beatDue - due) % beat + beat) % beat;
}

void RealScheduler::timerDestroyed(Timer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
    wakeAtEarliest();
}

const RealScheduler::Entry* RealScheduler::earliest() const {
    const auto first = std::min_element(entries_.begin(), entries_.end(),
                                        [](const Entry& a, const Entry& b) { return a.due < b.due; });
    return first == entries_.end() ? nullptr : &*first;
}

void RealScheduler::wakeAtEarliest() {
    const Entry* first = earliest();
    if (!first) {
        wakeUp_.stop();
        return;
    }
    const std::int64_t now = nowMs();
    const std::int64_t due = std::max(now, first->due);
    if (wakeUp_.isActive() && wakeUpDue_ == due)
        return;
    wakeUpInterval_ = static_cast<int>(due - now);
    wakeUp_.start(wakeUpInterval_, Qt::PreciseTimer, &timerEvents_);
    wakeUpDue_ = due;
}

void RealScheduler::wakeWhileWaiting() {
    if (const Entry* first = earliest())
        wakeUpWhileWaiting_.start(static_cast<int>(std::max<std::int64_t>(0, first->due - nowMs())), Qt::PreciseTimer,
                                  &timerEvents_);
}

void RealScheduler::wokenOnBeat() {
    // Where Qt puts a precise timer's next time-out.
    const std::int64_t now = nowMs();
    wakeUpDue_ += wakeUpInterval_;
    if (wakeUpDue_ < now)
        wakeUpDue_ = now + wakeUpInterval_;
    fireDue();
}

void RealScheduler::fireDue() {
    const Entry* first = earliest();
    if (!first)
        return;
    const std::int64_t firstDue = first->due;
    const std::int64_t now = nowMs();
    // Woken early: after a nested event loop the held-back timer comes at once.
    if (firstDue > now) {
        wakeAtEarliest();
        return;
    }
    // A handful of timers are due at once: no allocation on each of the 40 wake-ups a second.
    struct Due {
        Entry was;
        std::int64_t next;
    };
    QVarLengthArray<Due, 8> due;
    for (Entry& e : entries_) {
        if (e.due > firstDue + DueTogetherMs)
            continue;
        const Entry was = e;
        // Each tick stays on the timer's grid, and a short stall is caught up tick by tick, so that a multiple
        // still fires with every n-th tick of the shorter timer. A long stall's ticks are dropped.
        const std::int64_t interval = e.timer->interval();
        e.due += interval;
        if (now - e.due > MostBehindMs)
            e.due += ((now - e.due) / interval + 1) * interval;
        due.push_back({was, e.due});
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.was.due != b.was.due ? a.was.due < b.was.due : a.was.order < b.was.order;
    });
    // Armed before the handlers run, which start and stop timers and may wait in a nested event loop.
    wakeAtEarliest();
    // Handlers start and stop timers and let events run: fire only those still waiting for this very tick.
    ++handlersRunning_;
    for (const Due& d : due) {
        const auto still = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& e) { return e.order == d.was.order && e.due == d.next; });
        if (still != entries_.end())
            Scheduler::fire(*d.was.timer);
    }
    if (--handlersRunning_ == 0)
        wakeUpWhileWaiting_.stop();
}

} // namespace platform
