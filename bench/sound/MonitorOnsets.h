// Listens to the null sink's monitor, to tell when a sound was heard: the sink's output, not the client's writes.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class MonitorOnsets {
public:
    using Clock = std::chrono::steady_clock;
    // Records "recorded.monitor" of the server PULSE_SERVER names; false when it cannot.
    bool start();
    ~MonitorOnsets();
    // How long after `asked` the first sample above silence was heard, if one was.
    std::optional<Clock::duration> onsetAfter(Clock::time_point asked) const;

private:
    void listen();

    struct pa_simple* stream_ = nullptr;
    std::atomic<bool> quit_ = false;
    mutable std::mutex mutex_;
    std::vector<Clock::time_point> loud_; // when each loud 1 ms piece was heard, under mutex_
    std::thread thread_;
};
