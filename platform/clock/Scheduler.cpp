// Timers and the virtual scheduler.
#include "platform/clock/Scheduler.h"

#include <algorithm>

namespace platform {

// Timer::fire is private and friendship is not inherited, so derived schedulers reach it through
// this.
void Scheduler::fire(Timer& timer) {
    timer.fire();
}

Timer::Timer(Scheduler& scheduler, int intervalMs, std::function<void()> handler)
    : scheduler_(scheduler), interval_(intervalMs), handler_(std::move(handler)) {}

Timer::~Timer() {
    // Schedulers keep plain pointers to timers, so the entry must go before the timer does.
    scheduler_.timerDestroyed(*this);
}

void Timer::setInterval(int ms) {
    if (ms == interval_)
        return;
    interval_ = ms;
    scheduler_.timerChanged(*this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_)
        return;
    enabled_ = on;
    scheduler_.timerChanged(*this);
}

void Timer::fire() {
    // A tick that comes while the handler still runs is dropped, not queued.
    if (!running() || inHandler_ || !handler_)
        return;
    inHandler_ = true;
    // The handler may replace itself or destroy the form; keep a copy alive for the call.
    auto handler = handler_;
    handler();
    inHandler_ = false;
}

VirtualScheduler::~VirtualScheduler() = default;

void VirtualScheduler::timerChanged(Timer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
    if (timer.running())
        entries_.push_back({&timer, now_ + timer.interval(), order_++});
}

void VirtualScheduler::timerDestroyed(Timer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

void VirtualScheduler::post(std::function<void()> task) {
    posted_.push_back(std::move(task));
}

bool VirtualScheduler::runPosted() {
    if (posted_.empty())
        return false;
    // Taken out first: a task that posts another adds to the emptied list, which waits for the
    // next call.
    auto tasks = std::move(posted_);
    posted_.clear();
    for (auto& task : tasks)
        task();
    return true;
}

VirtualScheduler::Entry* VirtualScheduler::nextDue() {
    Entry* best = nullptr;
    for (auto& e : entries_) {
        // Otherwise a handler that steps the scheduler could keep picking its own timer, whose
        // fire() does nothing.
        if (e.timer->inHandler())
            continue;
        if (!best || e.due < best->due || (e.due == best->due && e.order < best->order))
            best = &e;
    }
    return best;
}

void VirtualScheduler::fireEntry(Entry& entry) {
    // The handler may add or remove entries, which leaves `entry` dangling, so everything is read
    // and updated before the call.
    Timer* timer = entry.timer;
    now_ = std::max(now_, entry.due);
    entry.due += timer->interval();
    // A new number puts it behind others due at that moment: with 50 and 100 ms timers started
    // together, the 100 ms one goes first at 100.
    entry.order = order_++;
    ++steps_;
    Scheduler::fire(*timer);
}

bool VirtualScheduler::step() {
    if (runPosted())
        return true;
    Entry* entry = nextDue();
    if (!entry)
        return false;
    fireEntry(*entry);
    return true;
}

bool VirtualScheduler::doEvents() {
    return step();
}

void VirtualScheduler::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        runPosted();
        Entry* entry = nextDue();
        if (!entry || entry->due > end)
            break;
        fireEntry(*entry);
    }
    // A handler may have moved the clock past `end` already; it never goes back.
    now_ = std::max(now_, end);
}

void VirtualScheduler::busy(std::int64_t ms) {
    now_ += ms;
    // With a 100 ms timer due at 100, busy(350) from 0 makes it due at 350, then 450.
    for (auto& e : entries_)
        e.due = std::max(e.due, now_); // missed periods are not made up
}

bool VirtualScheduler::runUntil(const std::function<bool()>& done, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        if (done())
            return true;
        if (!step())
            return done();
    }
    // The last step may have met the condition, and with `maxSteps` 0 this is the only check.
    return done();
}

} // namespace platform
