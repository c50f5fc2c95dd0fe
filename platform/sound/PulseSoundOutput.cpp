// The sound thread: loads the sound library, then runs the output until the end.
#include "platform/sound/PulseSoundOutput.h"

#include "platform/sound/PulseLibrary.h"
#include "platform/sound/PulseOutput.h"
#include "platform/sound/SoundRequests.h"

namespace platform {

namespace {

// Plays until the end; without the library, or should the main loop itself fail, the game goes on silent.
void serve(SoundRequests& requests) {
    if (const PulseLibrary* pulse = pulseLibrary())
        PulseOutput(*pulse, requests).run();
    const std::lock_guard lock(requests.mutex);
    requests.silent = true;
    requests.pending.clear();
}

} // namespace

PulseSoundOutput::PulseSoundOutput() : requests_(std::make_shared<SoundRequests>()) {
    thread_ = std::thread([requests = requests_] {
        serve(*requests);
        const std::lock_guard lock(requests->mutex);
        requests->ended = true;
        requests->endedChanged.notify_all();
    });
}

PulseSoundOutput::~PulseSoundOutput() {
    std::unique_lock lock(requests_->mutex);
    requests_->quit = true;
    if (requests_->loop)
        pulseLibrary()->pa_mainloop_wakeup(requests_->loop);
    // A thread stuck anyway (a library call that never returns) is left behind: the program still ends.
    if (requests_->endedChanged.wait_for(lock, EndWithin, [this] { return requests_->ended; })) {
        lock.unlock();
        thread_.join();
    } else {
        thread_.detach();
    }
}

void PulseSoundOutput::play(const QByteArray& wav) {
    const std::lock_guard lock(requests_->mutex);
    if (requests_->silent || requests_->quit)
        return;
    requests_->pending.push_back({wav, SoundRequests::Clock::now()});
    if (requests_->loop)
        pulseLibrary()->pa_mainloop_wakeup(requests_->loop);
}

int PulseSoundOutput::connections() const {
    return requests_->connections;
}

int PulseSoundOutput::started() const {
    return requests_->started;
}

std::chrono::microseconds PulseSoundOutput::longestWait() const {
    return std::chrono::microseconds(requests_->longestWaitUs);
}

} // namespace platform
