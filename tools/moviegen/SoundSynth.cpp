// Sound recipes: each sound is tones (partials that fade at their own pace, with an attack and an optional glide)
// and bursts of band-limited noise, mixed and then brought to the sound's own loudness below a peak ceiling.
#include "tools/moviegen/SoundSynth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace moviegen {

namespace {

constexpr int SampleRate = 44100;
// 1 dB of headroom: the 16-bit samples never reach full scale, whatever a player's mixer adds.
constexpr double PeakCeilingDb = -1.0;
// Loudness is the energy of the loudest 100 ms: the ear sums a short sound over about that long.
constexpr int LoudnessWindow = SampleRate / 10;

struct Partial {
    double ratio;  // frequency as a multiple of the tone's
    double weight; // amplitude relative to the fundamental
    double fade;   // its decay time as a share of the tone's: bright partials die first, as in struck things
};

using Timbre = std::vector<Partial>;

struct Tone {
    double startMs;
    double hz;
    double gain;
    double attackMs;
    double decayMs; // time constant of the exponential decay after the attack
    const Timbre* timbre;
    double glide = 1.0; // frequency ratio reached over the first 150 ms: below 1 falls
};

struct Noise {
    double startMs;
    double gain;
    double attackMs;
    double decayMs;
    double lowHz; // the band kept: a one-pole high-pass at lowHz, then a one-pole low-pass at highHz
    double highHz;
};

struct Recipe {
    const char* name;
    double lengthMs;
    double loudnessDb; // aimed for; the peak ceiling may keep a sound below it
    std::vector<Tone> tones;
    std::vector<Noise> noises;
};

double note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Struck metal: inharmonic partials, the high ones short.
const Timbre bell{{1, 1, 1}, {2.76, 0.45, 0.5}, {5.4, 0.2, 0.25}, {8.93, 0.08, 0.15}};
// Wood: a strong fundamental and a quickly damped overtone.
const Timbre wood{{1, 1, 1}, {2.32, 0.5, 0.35}, {4.25, 0.2, 0.2}};
// Brass: every harmonic, falling off gently, which is what makes it bright and full.
const Timbre brass{{1, 1, 1}, {2, 0.7, 0.9}, {3, 0.5, 0.8}, {4, 0.35, 0.7}, {5, 0.22, 0.6}, {6, 0.12, 0.5}};
// Flute-like and round: for the gentle sounds.
const Timbre mellow{{1, 1, 1}, {2, 0.3, 0.7}, {3, 0.08, 0.5}};
// Felt on a low string: the refusal, dull on purpose.
const Timbre muffled{{1, 1, 1}, {2, 0.18, 0.5}, {3, 0.05, 0.3}};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> table{
        // A wooden tock for every order: a short knock of noise on a damped body, well under the rewards.
        {"trade", 120, -26, {{0, 880, 1, 1, 28, &wood}, {0, 190, 0.5, 1, 22, &mellow}}, {{0, 0.5, 0.3, 6, 1800, 9000}}},
        // The general buttons: lighter, shorter and quieter than the trade click.
        {"click", 70, -28, {{0, 1320, 0.8, 0.5, 14, &wood}}, {{0, 0.45, 0.2, 4, 2500, 12000}}},
        // "Not now": two soft falling notes, no buzz, and never louder than a click.
        {"refuse",
         330,
         -29,
         {{0, note(-10), 1, 6, 70, &muffled, 0.94}, {150, note(-15), 1, 6, 90, &muffled, 0.94}},
         {{0, 0.12, 1, 10, 200, 1500}, {150, 0.12, 1, 10, 200, 1500}}},
        // Two bell notes with a breath of air for a tip.
        {"chime",
         900,
         -18,
         {{0, note(19), 0.8, 2, 260, &bell}, {120, note(24), 0.7, 2, 320, &bell}},
         {{0, 0.05, 5, 120, 5000, 14000}}},
        // Coins into the account: high pings climbing, each with a metal clink.
        {"coins",
         900,
         -16,
         {{0, note(27), 0.5, 1, 70, &bell},
          {70, note(31), 0.5, 1, 70, &bell},
          {140, note(34), 0.5, 1, 70, &bell},
          {210, note(39), 0.6, 1, 110, &bell},
          {330, note(34), 0.45, 1, 70, &bell},
          {400, note(39), 0.6, 1, 220, &bell},
          {400, note(43), 0.35, 1, 260, &bell}},
         {{0, 0.25, 0.3, 8, 4000, 15000},
          {70, 0.25, 0.3, 8, 4000, 15000},
          {140, 0.25, 0.3, 8, 4000, 15000},
          {210, 0.3, 0.3, 10, 4000, 15000},
          {330, 0.2, 0.3, 8, 4000, 15000},
          {400, 0.35, 0.3, 14, 4000, 15000}}},
        // A won game: a brass arpeggio landing on a full chord with a cymbal swell: the most prominent sound.
        {"fanfare",
         1500,
         -13,
         {{0, note(3), 0.6, 12, 220, &brass},
          {130, note(7), 0.6, 12, 220, &brass},
          {260, note(10), 0.6, 12, 220, &brass},
          {390, note(15), 0.8, 15, 900, &brass},
          {390, note(10), 0.45, 15, 900, &brass},
          {390, note(3), 0.45, 15, 900, &brass}},
         {{390, 0.18, 30, 420, 5000, 14000}}},
        // A lost game: a gentle falling phrase, consoling, not mocking.
        {"consolation",
         1300,
         -18,
         {{0, note(-2), 0.6, 25, 280, &mellow},
          {210, note(-5), 0.6, 25, 280, &mellow},
          {420, note(-9), 0.6, 25, 480, &mellow},
          {420, note(-14), 0.3, 25, 480, &mellow}},
         {}},
        // The farewell: a warm, slow major-seventh arpeggio over a soft bed of air.
        {"farewell",
         2600,
         -17,
         {{0, note(3), 0.5, 40, 520, &bell},
          {0, note(-9), 0.3, 120, 900, &mellow},
          {230, note(7), 0.5, 40, 520, &bell},
          {460, note(10), 0.5, 40, 520, &bell},
          {690, note(14), 0.5, 40, 950, &bell},
          {690, note(-2), 0.3, 120, 900, &mellow}},
         {{0, 0.04, 300, 900, 800, 5000}}},
    };
    return table;
}

const Recipe* findRecipe(const QString& name) {
    for (const Recipe& r : recipes())
        if (name == QLatin1String(r.name))
            return &r;
    return nullptr;
}

std::size_t sampleAt(double ms) {
    return std::size_t(ms * SampleRate / 1000);
}

double envelope(double t, double attackMs, double decayMs) {
    const double ms = t * 1000;
    if (ms < attackMs)
        return ms / attackMs;
    return std::exp(-(ms - attackMs) / decayMs);
}

void addTone(std::vector<double>& out, const Tone& tone) {
    for (const Partial& p : *tone.timbre) {
        // Above 0.45 of the sample rate a partial would fold back as a false tone.
        if (tone.hz * p.ratio >= SampleRate * 0.45)
            continue;
        double phase = 0;
        for (std::size_t i = sampleAt(tone.startMs); i < out.size(); ++i) {
            const double t = double(i - sampleAt(tone.startMs)) / SampleRate;
            const double hz = tone.hz * p.ratio * std::pow(tone.glide, std::min(1.0, t / 0.15));
            phase += 2 * std::numbers::pi * hz / SampleRate;
            out[i] += tone.gain * p.weight * envelope(t, tone.attackMs, tone.decayMs * p.fade) * std::sin(phase);
        }
    }
}

// White noise from a fixed-seed generator, so that every build writes the same bytes.
void addNoise(std::vector<double>& out, const Noise& noise, std::uint32_t& seed) {
    const double hp = 1 - std::exp(-2 * std::numbers::pi * noise.lowHz / SampleRate);
    const double lp = 1 - std::exp(-2 * std::numbers::pi * noise.highHz / SampleRate);
    double low = 0;
    double band = 0;
    for (std::size_t i = sampleAt(noise.startMs); i < out.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double white = double(seed >> 8) / double(1u << 24) * 2 - 1;
        low += hp * (white - low);
        band += lp * ((white - low) - band);
        const double t = double(i - sampleAt(noise.startMs)) / SampleRate;
        out[i] += noise.gain * envelope(t, noise.attackMs, noise.decayMs) * band;
    }
}

double loudestWindowRms(const std::vector<double>& s) {
    std::vector<double> energy(s.size() + 1, 0.0);
    for (std::size_t i = 0; i < s.size(); ++i)
        energy[i + 1] = energy[i] + s[i] * s[i];
    double best = 0;
    for (std::size_t start = 0; start == 0 || start + LoudnessWindow <= s.size(); start += SampleRate / 1000) {
        const std::size_t end = std::min(s.size(), start + LoudnessWindow);
        best = std::max(best, energy[end] - energy[start]);
    }
    return std::sqrt(best / LoudnessWindow);
}

double peak(const std::vector<double>& s) {
    double p = 0;
    for (double v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

double toDb(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

// The sound as written: mixed, levelled, faded out over its last 5 ms so it never stops with a click, and rounded
// to 16-bit steps.
std::vector<double> render(const Recipe& recipe) {
    std::vector<double> s(sampleAt(recipe.lengthMs), 0.0);
    for (const Tone& tone : recipe.tones)
        addTone(s, tone);
    std::uint32_t seed = 0x4B69u;
    for (const Noise& noise : recipe.noises)
        addNoise(s, noise, seed);
    const double toLoudness = std::pow(10, recipe.loudnessDb / 20) / std::max(loudestWindowRms(s), 1e-9);
    const double toCeiling = std::pow(10, PeakCeilingDb / 20) / std::max(peak(s), 1e-9);
    const double gain = std::min(toLoudness, toCeiling);
    const std::size_t fade = SampleRate / 200;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t left = s.size() - i;
        const double v = s[i] * gain * (left < fade ? double(left) / fade : 1.0);
        s[i] = double(std::lround(std::clamp(v, -1.0, 1.0) * 32767)) / 32767;
    }
    return s;
}

QByteArray wav(const std::vector<double>& samples) {
    QByteArray out;
    const auto u32 = [&out](std::uint32_t v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&v), 4);
    };
    const auto u16 = [&out](std::uint16_t v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&v), 2);
    };
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out.append("RIFF");
    u32(36 + dataBytes);
    out.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(SampleRate);
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(dataBytes);
    for (double s : samples)
        u16(std::uint16_t(std::int16_t(std::lround(s * 32767))));
    return out;
}

} // namespace

QByteArray synthesizeSound(const QString& name) {
    const Recipe* recipe = findRecipe(name);
    return recipe ? wav(render(*recipe)) : QByteArray();
}

QStringList soundNames() {
    QStringList names;
    for (const Recipe& r : recipes())
        names << QLatin1String(r.name);
    return names;
}

SoundLevels measureSound(const QString& name) {
    const Recipe* recipe = findRecipe(name);
    if (!recipe)
        return {0, 0, 0, 0};
    const std::vector<double> s = render(*recipe);
    double energy = 0;
    for (double v : s)
        energy += v * v;
    return {toDb(peak(s)), toDb(loudestWindowRms(s)), toDb(std::sqrt(energy / double(s.size()))), recipe->lengthMs};
}

} // namespace moviegen
