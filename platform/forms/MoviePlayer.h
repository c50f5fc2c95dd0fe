// The movie player control: loads a movie file, plays it at its own rate on the scheduler's clock, shows its frames
// and plays its sound. It never acts on any mouse button: the mouse passes through to what lies beneath.
#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/FormTimer.h"
#include "platform/movie/Movie.h"

#include <cstdint>

namespace platform {

class MoviePlayer final : public Control {
public:
    MoviePlayer(Container& parent, QString name, int index = -1);

    // Loads the movie at once, replacing the previous one; it rests on frame 0 until Play.
    void setMovie(const QString& pathAndQuery);
    const QString& movie() const { return movieName_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    void play();
    void stop();
    void gotoFrame(int frame);
    int totalFrames() const;
    // The timeline frame shown, 0-based; a one-frame movie whose animation runs on still reports frame 0.
    int currentFrame() const;
    bool playing() const { return playing_; }
    // Transparent players draw only the movie's shapes; opaque ones ("window" mode) fill their stage colour.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on) { transparent_ = on; }

    bool windowed() const override { return true; }
    bool takesMouse() const override { return false; }
    void paint(Canvas& canvas) const override;

private:
    void advance();
    // Starts the clock's count from the frame shown now.
    void anchor();
    void showPosition(int position);
    // The sound track starts when the frames `first` to `last`, just shown or passed over, include its start.
    void startSoundIfPassed(int first, int last);

    QString movieName_;
    MoviePtr movie_;
    FormTimer clock_;
    int position_ = 0; // frame of the animation, which may run past the timeline's last frame
    int anchorPosition_ = 0;
    std::int64_t anchorMs_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool transparent_ = true;
    bool soundPlayed_ = false;
};

} // namespace platform
