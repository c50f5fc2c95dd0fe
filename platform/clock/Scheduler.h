// Time for every timer of the program: a real scheduler on the Qt event loop and a virtual one for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class Timer;

class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Milliseconds since the scheduler started.
    virtual std::int64_t nowMs() const = 0;
    // Lets pending events run inside a handler: real time waits for the next event, virtual time fires the next
    // due timer. Returns false when nothing could ever happen (virtual time with no timer enabled).
    virtual bool doEvents() = 0;
    // Runs `task` soon, outside the current handler.
    virtual void post(std::function<void()> task) = 0;

protected:
    friend class Timer;
    virtual void timerChanged(Timer& timer) = 0;
    virtual void timerDestroyed(Timer& timer) = 0;
    static void fire(Timer& timer);
};

// A timer control: fires its handler every `interval` ms while enabled. Enabling it, or changing its interval,
// restarts its period. A handler that lets events run is never entered again by its own timer.
class Timer {
public:
    explicit Timer(Scheduler& scheduler, int intervalMs = 0, std::function<void()> handler = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool running() const { return enabled_ && interval_ > 0; }
    bool inHandler() const { return inHandler_; }

private:
    friend class Scheduler;
    void fire();

    Scheduler& scheduler_;
    int interval_;
    bool enabled_ = false;
    bool inHandler_ = false;
    std::function<void()> handler_;
};

// Simulated time: nothing happens until a test advances the clock. Due timers fire in order of their due time,
// ties in the order they were started.
class VirtualScheduler final : public Scheduler {
public:
    VirtualScheduler() = default;
    ~VirtualScheduler() override;

    std::int64_t nowMs() const override { return now_; }
    bool doEvents() override;
    void post(std::function<void()> task) override;

    // Fires the next due timer (posted tasks first). False when nothing is pending.
    bool step();
    // Advances the clock by `ms`, firing everything that falls due on the way.
    void advance(std::int64_t ms);
    // Holds the thread for `ms`, as a long handler does: the clock moves on, and each timer that fell due meanwhile
    // fires once, late, at the next step, as timers do on a real event loop.
    void busy(std::int64_t ms);
    // Steps until `done` holds; false when it still does not after `maxSteps` steps or when nothing is pending.
    bool runUntil(const std::function<bool()>& done, int maxSteps);
    std::int64_t stepsTaken() const { return steps_; }

protected:
    void timerChanged(Timer& timer) override;
    void timerDestroyed(Timer& timer) override;

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t order;
    };
    Entry* nextDue();
    bool runPosted();
    void fireEntry(Entry& entry);

    std::int64_t now_ = 0;
    std::int64_t steps_ = 0;
    std::uint64_t order_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::function<void()>> posted_;
};

} // namespace platform
