// Sound output on the machine's default audio device; silent when there is none.
#pragma once

#include "platform/Sound.h"

#include <QAudioDevice>
#include <QObject>

namespace platform {

class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    // Each sound gets a stream of its own, so short sounds overlap and the sound server mixes them. A sound that
    // cannot be played (no device, a format the device refuses, too many at once) is skipped without a word.
    void play(const QByteArray& wav) override;
    // Streams still playing.
    int playing() const { return playing_; }

private:
    QAudioDevice device_;
    int playing_ = 0;
    QObject streams_; // parent of the playing streams; they end with it
};

} // namespace platform
