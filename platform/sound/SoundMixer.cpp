// Mixing: every sound converted once to the stream's format, then summed with saturation.
#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A sound heard this much later than asked is still heard from its start; later, it joins where it would be.
constexpr auto LatenessAllowance = std::chrono::milliseconds(150);
// More different sounds than the game's own few come only from planted movie files: forget them all then.
constexpr std::size_t CacheLimit = 32;

double sampleAt(const movie::WavInfo& info, qsizetype frame, int channel) {
    const int source = std::min(channel, info.channels - 1);
    const qsizetype index = frame * info.channels + source;
    if (info.bitsPerSample == 8)
        return (std::uint8_t(info.samples[index]) - 128) * 256.0;
    const auto low = std::uint8_t(info.samples[2 * index]);
    const auto high = std::uint8_t(info.samples[2 * index + 1]);
    return double(std::int16_t(std::uint16_t(low | high << 8)));
}

} // namespace

bool SoundMixer::add(const QByteArray& wav, Clock::time_point asked) {
    const std::optional<movie::WavInfo> info = movie::parseWav(wav);
    if (!info || info->samples.isEmpty())
        return false;
    voices_.push_back({converted(wav, *info), asked});
    ++added_;
    return true;
}

// Linear interpolation between the source's frames: the game's sounds are made at the stream's rate and pass
// untouched; others are rare and short.
std::shared_ptr<const SoundMixer::Samples> SoundMixer::converted(const QByteArray& wav, const movie::WavInfo& info) {
    if (const auto found = cache_.find(wav); found != cache_.end())
        return found->second;
    if (cache_.size() >= CacheLimit)
        cache_.clear();
    const qsizetype frames = info.samples.size() / (info.channels * info.bitsPerSample / 8);
    const auto outFrames = std::size_t(frames * Rate / info.sampleRate);
    auto out = std::make_shared<Samples>(outFrames * Channels);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = double(f) * info.sampleRate / Rate;
        const auto before = std::min<qsizetype>(qsizetype(at), frames - 1);
        const qsizetype after = std::min(before + 1, frames - 1);
        const double share = at - double(before);
        for (int c = 0; c < Channels; ++c) {
            const double v = sampleAt(info, before, c) * (1 - share) + sampleAt(info, after, c) * share;
            (*out)[f * Channels + c] = std::int16_t(std::lround(v));
        }
    }
    cache_.emplace(wav, out);
    return out;
}

void SoundMixer::dropEnded(Clock::time_point now) {
    std::erase_if(voices_, [now](const Voice& v) {
        const auto lasts = std::chrono::milliseconds(v.samples->size() / Channels * 1000 / Rate);
        return v.asked + LatenessAllowance + lasts <= now;
    });
}

void SoundMixer::mix(std::span<std::int16_t> out, Clock::time_point now) {
    std::vector<std::int32_t> sum(out.size(), 0);
    for (Voice& voice : voices_) {
        if (!voice.begun) {
            voice.begun = true;
            ++started_;
            const auto late = now - voice.asked;
            longestWait_ = std::max(longestWait_, late);
            if (late > LatenessAllowance) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(late).count();
                voice.position = std::size_t(ms) * Rate / 1000 * Channels;
            }
        }
        const Samples& samples = *voice.samples;
        const std::size_t n = std::min(out.size(), samples.size() - std::min(voice.position, samples.size()));
        for (std::size_t i = 0; i < n; ++i)
            sum[i] += samples[voice.position + i];
        voice.position += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.samples->size(); });
    std::transform(sum.begin(), sum.end(), out.begin(),
                   [](std::int32_t v) { return std::int16_t(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX)); });
}

} // namespace platform
