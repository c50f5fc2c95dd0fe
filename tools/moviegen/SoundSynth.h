// The movies' sounds, synthesised from layered partials, filtered noise and envelopes: no recordings travel with
// the sources. Every sound is brought to its own loudness, so the game rewards louder than it scolds.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace moviegen {

// The named sound as a 16-bit mono WAV at 44.1 kHz; empty for an unknown name. Names: soundNames().
QByteArray synthesizeSound(const QString& name);

// Every sound the movie sources may name.
QStringList soundNames();

struct SoundLevels {
    double peakDb;     // highest sample, dBFS
    double loudnessDb; // RMS of the loudest 100 ms, dBFS: how loud a short sound is heard
    double rmsDb;      // RMS of the whole sound, dBFS
    double lengthMs;
};

// Levels of the named sound as it is written; all zero for an unknown name.
SoundLevels measureSound(const QString& name);

} // namespace moviegen
