// The sound thread's work: one connection to the sound server and one stream for the program's life, into which
// every sound is mixed. Nothing here blocks: a server that hangs, freezes or vanishes only keeps the stream quiet.
#pragma once

#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundRequests.h"

#include <pulse/context.h>
#include <pulse/stream.h>

namespace platform {

struct PulseLibrary;

class PulseOutput {
public:
    PulseOutput(const PulseLibrary& pulse, SoundRequests& requests);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;
    // Plays what is asked until the game asks to end.
    void run();

private:
    using Clock = SoundMixer::Clock;
    bool takeRequests();
    void connect();
    void openStream();
    void drop(Clock::time_point now);
    void play();
    void write(std::size_t bytes);
    int pollTimeoutUs(Clock::time_point now) const;
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void writable(pa_stream* stream, std::size_t bytes, void* self);

    const PulseLibrary& pulse_;
    SoundRequests& requests_;
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool ready_ = false;
    bool corked_ = true;
    std::size_t silentFrames_ = 0;
    SoundMixer mixer_;
    Clock::time_point retryAt_{};  // when to connect next while there is no connection
    Clock::time_point giveUpAt_{}; // a connection or stream not ready by then is dropped
    Clock::duration backoff_{};
};

} // namespace platform
