// The simple API, one blocking connection per sound.
#include "bench/sound/OldStreams.h"

#include "platform/movie/Wav.h"

#include <pulse/simple.h>
#include <vector>

// One thread plays what play() queues: it opens a connection for each sound, writes the sound
// whole and keeps the stream until it has had time to end. The queue and quit_ are shared under
// mutex_, which is released during the blocking calls so that play() need not wait for the server.
// The thread starts in the constructor, so thread_ is declared after everything it uses.
OldStreams::OldStreams() : thread_([this] { serve(); }) {}

OldStreams::~OldStreams() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void OldStreams::play(const QByteArray& wav) {
    const std::lock_guard lock(mutex_);
    queue_.emplace_back(wav, std::chrono::steady_clock::now());
    wake_.notify_all();
}

void OldStreams::serve() {
    std::vector<std::pair<pa_simple*, std::chrono::steady_clock::time_point>> open;
    std::unique_lock lock(mutex_);
    while (!quit_) {
        // The 50 ms limit lets finished streams be closed even when no new sound arrives.
        wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return quit_ || !queue_.empty(); });
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(open, [now](const auto& s) {
            if (s.second > now)
                return false;
            pa_simple_free(s.first);
            return true;
        });
        if (queue_.empty())
            continue;
        auto [wav, asked] = queue_.front();
        queue_.pop_front();
        lock.unlock();
        const auto info = platform::movie::parseWav(wav);
        if (info && now - asked < std::chrono::milliseconds(500)) {
            const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(info->sampleRate), std::uint8_t(info->channels)};
            const auto length = std::uint32_t(info->samples.size());
            // With the target and the prebuffer both at the full length, playback begins once the
            // whole sound is there.
            const pa_buffer_attr buffer{std::uint32_t(-1), length, length, std::uint32_t(-1), std::uint32_t(-1)};
            pa_simple* s = pa_simple_new(nullptr, "Kivora", PA_STREAM_PLAYBACK, nullptr, "sound", &spec, nullptr,
                                         &buffer, nullptr);
            if (s && pa_simple_write(s, info->samples.constData(), length, nullptr) >= 0) {
                ++delivered_;
                // 44100 bytes of mono at 22050 Hz last 1000 ms. The margin below covers latency,
                // as freeing a stream cuts off what is unplayed.
                const auto lasts = std::chrono::milliseconds(length * 1000 / (info->sampleRate * info->channels * 2));
                open.emplace_back(s, std::chrono::steady_clock::now() + lasts + std::chrono::milliseconds(250));
            } else if (s) {
                pa_simple_free(s);
            }
        }
        lock.lock();
    }
    for (const auto& s : open)
        pa_simple_free(s.first);
}
