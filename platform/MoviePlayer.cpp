// The movie player control.
#include "platform/MoviePlayer.h"

#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

// Plays a movie by a clock whose ticks run advance, which steps position_, wraps it or stops.
// Ticks and jumps both go through showPosition, which repaints and then checks whether the sound
// is due; play makes the same check, and soundPlayed_ keeps the sound from starting twice.
MoviePlayer::MoviePlayer(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), movie_(loadMovie({})), clock_(parent.form()) {
    clock_.setHandler([this] { advance(); });
}

void MoviePlayer::setMovie(const QString& pathAndQuery) {
    movieName_ = pathAndQuery;
    movie_ = loadMovie(pathAndQuery);
    playing_ = false;
    clock_.setEnabled(false);
    const double rate = movie_->frameRate();
    // 24 frames a second give 1000 / 24 = 41.67, rounded to 42 ms; a rate of 2500 would round to 0
    // and is held at 1.
    clock_.setInterval(rate > 0 ? std::max(1, static_cast<int>(std::lround(1000.0 / rate))) : 0);
    soundPlayed_ = false;
    position_ = 0;
    invalidate();
}

void MoviePlayer::play() {
    if (movie_->frameCount() == 0 || playing_)
        return;
    playing_ = true;
    clock_.setEnabled(true);
    startSoundIfDue();
}

void MoviePlayer::stop() {
    playing_ = false;
    clock_.setEnabled(false);
}

void MoviePlayer::gotoFrame(int frame) {
    const int last = movie_->frameCount() - 1;
    // Armed before showPosition, which may start the sound at once if the target is its start
    // frame.
    soundPlayed_ = false;
    // An empty movie has last = -1, and std::clamp must not get an upper bound below the lower.
    showPosition(last < 0 ? 0 : std::clamp(frame, 0, last));
}

int MoviePlayer::totalFrames() const {
    return movie_->frameCount();
}

int MoviePlayer::currentFrame() const {
    return std::min(position_, std::max(0, movie_->frameCount() - 1));
}

void MoviePlayer::showPosition(int position) {
    if (position != position_) {
        position_ = position;
        invalidate();
    }
    startSoundIfDue();
}

// The sound track plays once, when a playing movie is on its start frame; rewinding arms it again.
void MoviePlayer::startSoundIfDue() {
    if (!playing_ || soundPlayed_ || position_ != movie_->soundStartFrame() || movie_->sound().isEmpty())
        return;
    soundPlayed_ = true;
    form().runtime().sound.play(movie_->sound());
}

void MoviePlayer::advance() {
    const int count = movie_->animationFrames();
    if (!playing_ || count == 0)
        return;
    // With 10 animation frames, position 9 is the last: 10 < 10 fails, and the movie wraps or
    // stops. Wrapping does not arm the sound again.
    if (position_ + 1 < count)
        showPosition(position_ + 1);
    else if (loop_)
        showPosition(0);
    else
        stop();
}

void MoviePlayer::paint(Canvas& canvas) const {
    if (movie_->frameCount() == 0)
        return;
    const QRectF r = designRect();
    canvas.clipTo(r);
    movie_->render(canvas.designPainter(), position_, r, !transparent_);
    canvas.unclip();
}

} // namespace platform
