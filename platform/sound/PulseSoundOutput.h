// Sound output on the machine's default audio device; silent when there is none.
#pragma once

#include "platform/services/Sound.h"

#include <QThread>

namespace platform {

class SoundStreams;

// The audio system is only ever touched on a thread of its own: a sound server that hangs (it may keep a client
// waiting half a minute, and the audio system then retries every few seconds) must not freeze the game.
class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    // Hands the sound to the sound thread and returns at once.
    void play(const QByteArray& wav) override;
    // Streams still playing, and sounds the sound thread has dealt with.
    int playing() const;
    int handled() const;

private:
    QThread thread_;
    SoundStreams* streams_; // lives on thread_ and is deleted there when it finishes
};

} // namespace platform
