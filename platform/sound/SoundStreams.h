// The streams that play sounds, living on the sound thread.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <atomic>
#include <set>

struct pa_simple;

namespace platform {

class SoundStreams final : public QObject {
public:
    ~SoundStreams() override;
    // Each sound gets a stream of its own, so short sounds overlap and the sound server mixes them. A sound that
    // cannot be played (no sound library or server, a format the server refuses, too many at once, or its moment
    // has passed) is skipped without a word.
    void play(const QByteArray& wav, QDeadlineTimer moment);
    // Loads the sound library.
    void prepare();
    // Streams still playing, and sounds dealt with so far; readable from any thread.
    int playing() const { return playing_; }
    int handled() const { return handled_; }

private:
    void start(const QByteArray& wav);
    void finish(pa_simple* stream);

    std::set<pa_simple*> streams_;
    std::atomic<int> playing_ = 0;
    std::atomic<int> handled_ = 0;
};

} // namespace platform
