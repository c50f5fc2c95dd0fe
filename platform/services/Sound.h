// Sound output for the movies' sound tracks; silent where no device exists.
#pragma once

#include <QByteArray>

namespace platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays a WAV sound once from its start, mixed with whatever already plays.
    virtual void play(const QByteArray& wav) = 0;
};

class NullSound final : public SoundOutput {
public:
    void play(const QByteArray&) override { ++played; }
    int played = 0;
};

} // namespace platform
