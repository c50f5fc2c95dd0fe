// The painting engine's thread pool.
#include "platform/screen/PaintThreads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

// A picture's scaling gains little from more threads, and each one costs address space a memory limit counts.
constexpr int MostThreads = 4;
// Threads that start come up within milliseconds; one that could not start never does.
constexpr int StartWaitMs = 2000;
// The threads started later, each waited for by whoever starts it: the toolkit's D-Bus connection and the sound
// output's two, and one to spare.
constexpr int LaterThreads = 4;

// Whether that many more threads can run beside those running now; they end at once.
bool laterThreadsStart() {
    std::vector<std::thread> threads;
    bool all = true;
    try {
        for (int i = 0; i < LaterThreads; ++i)
            threads.emplace_back([] {});
    } catch (const std::system_error&) {
        all = false;
    }
    for (std::thread& thread : threads)
        thread.join();
    return all;
}

void ignoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

bool startPaintThreads() {
    QThreadPool& pool = *QThreadPool::globalInstance();
    // An idle thread waits for the next picture instead of ending, so no thread is ever started again.
    pool.setExpiryTimeout(-1);
    const int wanted = std::clamp(pool.maxThreadCount(), 1, MostThreads);
    pool.setMaxThreadCount(wanted);
    // Each task holds its thread until all have started, so that each gets a thread of its own. Shared, as a task
    // given to a thread that never started outlives this call.
    const auto started = std::make_shared<QSemaphore>();
    const auto go = std::make_shared<QSemaphore>();
    // The toolkit's warning of a thread that did not start: the line printed instead says what it means.
    const QtMessageHandler previous = qInstallMessageHandler(ignoreMessage);
    for (int i = 0; i < wanted; ++i)
        pool.start([started, go] {
            started->release();
            go->acquire();
        });
    qInstallMessageHandler(previous);
    const bool all = started->tryAcquire(wanted, StartWaitMs);
    go->release(wanted);
    return all && laterThreadsStart();
}

} // namespace platform
