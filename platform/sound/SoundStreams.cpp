// Plays WAV sounds through the PulseAudio client library, one short-lived stream per sound. The library is loaded
// on the sound thread as it starts: the program does not wait for it, nor does the first sound, and a machine
// without it stays silent.
#include "platform/sound/SoundStreams.h"

#include "platform/movie/Wav.h"

#include <QLibrary>
#include <QTimer>

#include <pulse/simple.h>

namespace platform {

namespace {

// Clicks and chimes last well under a second; more overlapping than this is noise, not feedback.
constexpr int MaxStreams = 8;
// A stream holds its last samples in the server a little after the sound's own length.
constexpr int DrainMarginMs = 250;

struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_free) close = nullptr;
};

// All null when the library is missing.
const PulseSimple& pulseSimple() {
    static const PulseSimple library = [] {
        QLibrary file(QStringLiteral("pulse-simple"), 0);
        if (!file.load())
            return PulseSimple{};
        PulseSimple l{reinterpret_cast<decltype(&pa_simple_new)>(file.resolve("pa_simple_new")),
                      reinterpret_cast<decltype(&pa_simple_write)>(file.resolve("pa_simple_write")),
                      reinterpret_cast<decltype(&pa_simple_free)>(file.resolve("pa_simple_free"))};
        return l.open && l.write && l.close ? l : PulseSimple{};
    }();
    return library;
}

} // namespace

SoundStreams::~SoundStreams() {
    for (pa_simple* stream : streams_)
        pulseSimple().close(stream);
}

void SoundStreams::prepare() {
    pulseSimple();
}

void SoundStreams::play(const QByteArray& wav, QDeadlineTimer moment) {
    if (!moment.hasExpired())
        start(wav);
    ++handled_;
}

void SoundStreams::start(const QByteArray& wav) {
    if (playing_ >= MaxStreams)
        return;
    const std::optional<movie::WavInfo> info = movie::parseWav(wav);
    if (!info || info->samples.isEmpty())
        return;
    const PulseSimple& pulse = pulseSimple();
    if (!pulse.open)
        return;
    const bool eightBit = info->bitsPerSample == 8;
    const pa_sample_spec spec{eightBit ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, uint32_t(info->sampleRate),
                              uint8_t(info->channels)};
    const QByteArrayView samples = info->samples;
    // Playback starts once the whole sound is in: a click is shorter than the buffer the server would fill first.
    const auto length = uint32_t(samples.size());
    const pa_buffer_attr buffer{uint32_t(-1), length, length, uint32_t(-1), uint32_t(-1)};
    pa_simple* stream =
        pulse.open(nullptr, "Kivora", PA_STREAM_PLAYBACK, nullptr, "sound", &spec, nullptr, &buffer, nullptr);
    if (!stream)
        return;
    if (pulse.write(stream, samples.constData(), size_t(samples.size()), nullptr) < 0) {
        pulse.close(stream);
        return;
    }
    streams_.insert(stream);
    ++playing_;
    const std::int64_t bytesPerSecond = std::int64_t(info->sampleRate) * info->channels * (eightBit ? 1 : 2);
    const int lastsMs = int(samples.size() * 1000 / std::max<std::int64_t>(1, bytesPerSecond));
    QTimer::singleShot(lastsMs + DrainMarginMs, this, [this, stream] { finish(stream); });
}

void SoundStreams::finish(pa_simple* stream) {
    if (streams_.erase(stream) == 0)
        return;
    pulseSimple().close(stream);
    --playing_;
}

} // namespace platform
