// Sound recipes: each sound is a few notes, each note a few decaying sine partials.
#include "tools/moviegen/SoundSynth.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace moviegen {

namespace {

constexpr int SampleRate = 44100;

struct Partial {
    double ratio;  // frequency as a multiple of the note's
    double weight; // loudness relative to the fundamental
};

struct Note {
    double startMs;
    double hz;
    double decayMs; // time constant of the exponential decay
    double gain;
};

struct Recipe {
    double lengthMs;
    std::vector<Partial> timbre;
    std::vector<Note> notes;
};

const QHash<QString, Recipe>& recipes() {
    // Equal-tempered notes, A4 = 440 Hz.
    const auto note = [](int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); };
    const std::vector<Partial> bell{{1, 1}, {2.76, 0.35}, {5.4, 0.12}};
    const std::vector<Partial> soft{{1, 1}, {2, 0.25}, {3, 0.08}};
    const std::vector<Partial> reed{{1, 1}, {3, 0.3}, {5, 0.1}};
    static const QHash<QString, Recipe> table{
        // A crisp, short "tock" for trades: bright and percussive.
        {QStringLiteral("trade"), {90, {{1, 1}, {1.5, 0.6}, {0.12, 0.5}}, {{0, 1560, 16, 1}}}},
        // A soft tick for the general buttons, lower and shorter than the trade click.
        {QStringLiteral("click"), {45, soft, {{0, 1050, 9, 0.9}}}},
        // Two falling, muffled notes: "no".
        {QStringLiteral("refuse"), {300, reed, {{0, note(-10), 60, 0.9}, {140, note(-14), 80, 0.9}}}},
        // A two-note bell for tips.
        {QStringLiteral("chime"), {750, bell, {{0, note(19), 220, 0.8}, {110, note(24), 260, 0.7}}}},
        // Coins ringing into the account: quick high pings climbing up.
        {QStringLiteral("coins"),
         {700,
          bell,
          {{0, note(27), 60, 0.5},
           {60, note(31), 60, 0.5},
           {120, note(34), 60, 0.5},
           {180, note(39), 90, 0.55},
           {300, note(34), 60, 0.4},
           {360, note(39), 160, 0.5}}}},
        // A bright rising arpeggio for a won game.
        {QStringLiteral("fanfare"),
         {1100,
          soft,
          {{0, note(3), 120, 0.7}, {120, note(7), 120, 0.7}, {240, note(10), 120, 0.7}, {360, note(15), 350, 0.8}}}},
        // A gentle falling phrase for a lost game: consoling, not mocking.
        {QStringLiteral("consolation"),
         {1200, soft, {{0, note(-2), 260, 0.6}, {200, note(-5), 260, 0.6}, {400, note(-9), 450, 0.6}}}},
        // A warm, slow major-seventh arpeggio for the farewell.
        {QStringLiteral("farewell"),
         {2400,
          bell,
          {{0, note(3), 500, 0.5}, {220, note(7), 500, 0.5}, {440, note(10), 500, 0.5}, {660, note(14), 900, 0.5}}}},
    };
    return table;
}

std::vector<double> render(const Recipe& recipe) {
    std::vector<double> samples(std::size_t(recipe.lengthMs * SampleRate / 1000), 0.0);
    for (const Note& n : recipe.notes) {
        const auto start = std::size_t(n.startMs * SampleRate / 1000);
        for (std::size_t i = start; i < samples.size(); ++i) {
            const double t = double(i - start) / SampleRate;
            const double attack = std::min(1.0, t / 0.002); // 2 ms: no click at the onset
            double v = 0;
            for (const Partial& p : recipe.timbre)
                if (n.hz * p.ratio < SampleRate * 0.45) // above that it would fold back as a false tone
                    v += p.weight * std::sin(2 * std::numbers::pi * n.hz * p.ratio * t);
            samples[i] += n.gain * attack * std::exp(-t * 1000 / n.decayMs) * v;
        }
    }
    // Peak at half of full scale, and a 5 ms fade at the end so the sound never stops with a click.
    double peak = 1e-9;
    for (double s : samples)
        peak = std::max(peak, std::fabs(s));
    const std::size_t fade = SampleRate / 200;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t left = samples.size() - i;
        samples[i] *= 0.5 / peak * (left < fade ? double(left) / fade : 1.0);
    }
    return samples;
}

QByteArray wav(const std::vector<double>& samples) {
    QByteArray out;
    const auto u32 = [&out](quint32 v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&v), 4);
    };
    const auto u16 = [&out](quint16 v) {
        v = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&v), 2);
    };
    const auto dataBytes = quint32(samples.size() * 2);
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
        u16(quint16(qint16(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
    return out;
}

} // namespace

QByteArray synthesizeSound(const QString& name) {
    const auto it = recipes().find(name);
    return it == recipes().end() ? QByteArray() : wav(render(*it));
}

} // namespace moviegen
