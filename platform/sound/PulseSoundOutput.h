// Sound output through the desktop's sound server; silent where there is none.
#pragma once

#include "platform/services/Sound.h"

#include <chrono>
#include <memory>
#include <thread>

namespace platform {

struct SoundRequests;

// The sound server is only ever spoken to on a thread of its own, which connects as the program starts and keeps
// one connection and one stream for the program's life. The game's thread never waits for it: playing a sound
// queues it, and the end waits a bounded time before leaving the thread to the end of the process.
class PulseSoundOutput final : public SoundOutput {
public:
    PulseSoundOutput();
    ~PulseSoundOutput() override;
    // Queues the sound and returns at once.
    void play(const QByteArray& wav) override;
    // Streams that became ready, sounds whose first samples went to the server, and the longest time a sound
    // waited for that since the start; readable at any time.
    int connections() const;
    int started() const;
    std::chrono::microseconds longestWait() const;

    // How long the end waits for the sound thread to let go of the server.
    static constexpr std::chrono::milliseconds EndWithin{500};

private:
    std::shared_ptr<SoundRequests> requests_; // shared with the thread, which may outlive this object
    std::thread thread_;
};

} // namespace platform
