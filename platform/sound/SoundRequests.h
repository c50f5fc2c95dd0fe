// What the game's thread and the sound thread share: the sounds asked for, the request to end, and figures.
#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

struct pa_mainloop;

namespace platform {

struct SoundRequests {
    using Clock = std::chrono::steady_clock;
    struct Request {
        QByteArray wav;
        Clock::time_point asked;
    };

    std::mutex mutex;
    std::vector<Request> pending; // under mutex
    bool quit = false;            // under mutex
    bool silent = false;          // under mutex: no sound library, nothing will ever play
    bool ended = false;           // under mutex: the sound thread has let go of everything
    pa_mainloop* loop = nullptr;  // under mutex: set while the sound thread's loop exists, for waking it
    std::condition_variable endedChanged;

    // Readable from any thread.
    std::atomic<int> connections = 0;            // connections to a server that became ready
    std::atomic<int> started = 0;                // sounds whose first samples went to the server
    std::atomic<std::int64_t> longestWaitUs = 0; // the longest time from a call to its first samples' write
};

} // namespace platform
