// Mixes any number of overlapping sounds into the one stream the sound server plays.
#pragma once

#include "platform/movie/Wav.h"

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class SoundMixer {
public:
    using Clock = std::chrono::steady_clock;
    // The stream's format: 16-bit stereo at the rate the game's own sounds are made at.
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    // Queues a sound asked for at `asked`; false (and nothing queued) when it is no PCM WAV the mixer can read.
    bool add(const QByteArray& wav, Clock::time_point asked);
    // Fills `out` (interleaved frames) with every queued sound summed, silence where there is none. A sound that
    // waited longer than its lateness allowance (the server was gone, or busy) starts where it would be by now,
    // so a reconnection never brings back a pile of old clicks at once.
    void mix(std::span<std::int16_t> out, Clock::time_point now);
    // Forgets the sounds that would have ended by `now`: nothing could play them (there is no server).
    void dropEnded(Clock::time_point now);
    // Whether nothing is queued or playing.
    bool idle() const { return voices_.empty(); }
    // Sounds queued, and sounds whose first samples have been mixed (a late sound counts once it has been
    // skipped to its place), since the start.
    int added() const { return added_; }
    int started() const { return started_; }
    // The longest time from a sound's call to the mix of its first samples.
    Clock::duration longestWait() const { return longestWait_; }

private:
    using Samples = std::vector<std::int16_t>;
    struct Voice {
        std::shared_ptr<const Samples> samples;
        Clock::time_point asked;
        std::size_t position = 0; // in samples; a voice that has not started yet is at 0
        bool begun = false;
    };
    std::shared_ptr<const Samples> converted(const QByteArray& wav, const movie::WavInfo& info);

    std::vector<Voice> voices_;
    // Each sound is converted once: the game plays the same few over and over.
    std::map<QByteArray, std::shared_ptr<const Samples>> cache_;
    int added_ = 0;
    int started_ = 0;
    Clock::duration longestWait_{};
};

} // namespace platform
