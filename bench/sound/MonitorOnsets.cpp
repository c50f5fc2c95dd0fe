// 1 ms pieces of 16-bit mono at 48 kHz; the time of a piece is its arrival less the recording's own latency.
#include "bench/sound/MonitorOnsets.h"

#include <cstdint>
#include <cstdlib>
#include <pulse/simple.h>

namespace {
// A thread of its own records the monitor piece by piece and notes the time of each loud one, and
// onsetAfter searches those times from the caller's thread under the same mutex. The destructor
// joins the thread before it frees the stream the thread reads.
constexpr int Rate = 48000;
constexpr int Piece = Rate / 1000;
// Above the null sink's digital silence and any dither.
constexpr int Loud = 64;
} // namespace

bool MonitorOnsets::start() {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, Rate, 1};
    // Only the fragment size is set, the rest being left to the server: 48 samples x 2 bytes x 2
    // is 192 bytes, or 2 ms.
    const pa_buffer_attr buffer{std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1),
                                std::uint32_t(Piece * 2 * 2)};
    stream_ = pa_simple_new(nullptr, "Kivora bench", PA_STREAM_RECORD, "recorded.monitor", "onsets", &spec, nullptr,
                            &buffer, nullptr);
    if (!stream_)
        return false;
    thread_ = std::thread([this] { listen(); });
    return true;
}

MonitorOnsets::~MonitorOnsets() {
    quit_ = true;
    if (thread_.joinable())
        thread_.join();
    if (stream_)
        pa_simple_free(stream_);
}

void MonitorOnsets::listen() {
    std::int16_t piece[Piece];
    while (!quit_) {
        if (pa_simple_read(stream_, piece, sizeof piece, nullptr) < 0)
            return;
        const auto latency = std::chrono::microseconds(pa_simple_get_latency(stream_, nullptr));
        bool loud = false;
        for (std::int16_t s : piece)
            loud = loud || std::abs(s) > Loud;
        if (loud) {
            const std::lock_guard lock(mutex_);
            // Taking off the piece's own length gives its start: read at 500 ms with 20 ms of
            // latency, it began at 479 ms.
            loud_.push_back(Clock::now() - latency - std::chrono::milliseconds(1));
        }
    }
}

std::optional<MonitorOnsets::Clock::duration> MonitorOnsets::onsetAfter(Clock::time_point asked) const {
    const std::lock_guard lock(mutex_);
    for (const Clock::time_point heard : loud_)
        if (heard >= asked)
            return heard - asked;
    return std::nullopt;
}
