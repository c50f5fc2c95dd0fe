// The sound path before one stream for the program's life: a connection and a stream of the simple API per
// sound, opened and written with blocking calls on one thread, dropped when it waited 500 ms.
#pragma once

#include "bench/sound/Candidate.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class OldStreams final : public Candidate {
public:
    OldStreams();
    ~OldStreams() override;
    bool ready() const override { return true; }
    void play(const QByteArray& wav) override;
    int delivered() const override { return delivered_; }

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<QByteArray, std::chrono::steady_clock::time_point>> queue_;
    bool quit_ = false;
    std::atomic<int> delivered_ = 0;
    std::thread thread_;
};
