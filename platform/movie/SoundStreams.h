// The streams that play sounds, living on the sound thread.
#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <atomic>
#include <optional>

namespace platform {

class SoundStreams final : public QObject {
public:
    ~SoundStreams() override;
    // Each sound gets a stream of its own, so short sounds overlap and the sound server mixes them. A sound that
    // cannot be played (no device, a format the device refuses, too many at once, or its moment has passed) is
    // skipped without a word.
    void play(const QByteArray& wav, QDeadlineTimer moment);
    // Streams still playing, and sounds dealt with so far; readable from any thread.
    int playing() const { return playing_; }
    int handled() const { return handled_; }

private:
    void start(const QByteArray& wav);

    // Asked for with the first sound: the sound server may take its time to answer.
    std::optional<QAudioDevice> device_;
    std::atomic<int> playing_ = 0;
    std::atomic<int> handled_ = 0;
};

} // namespace platform
