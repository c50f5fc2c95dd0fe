// The movie player control.
#include "platform/forms/MoviePlayer.h"

#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"
#include "platform/pixels/Canvas.h"
#include "platform/services/Sound.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

MoviePlayer::MoviePlayer(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), movie_(loadMovie({})), clock_(parent.form()) {
    clock_.setHandler([this] { advance(); });
}

void MoviePlayer::setMovie(const QString& pathAndQuery) {
    movieName_ = pathAndQuery;
    movie_ = loadMovie(pathAndQuery);
    playing_ = false;
    clock_.setEnabled(false);
    // The clock looks about once a frame; which frame shows is worked out from the time, not from its ticks.
    const double rate = movie_->frameRate();
    clock_.setInterval(rate > 0 ? std::max(1, static_cast<int>(std::lround(1000.0 / rate))) : 0);
    soundPlayed_ = false;
    position_ = 0;
    invalidate();
}

void MoviePlayer::play() {
    if (movie_->frameCount() == 0 || playing_)
        return;
    playing_ = true;
    anchor();
    clock_.setEnabled(true);
    startSoundIfPassed(position_, position_);
}

void MoviePlayer::stop() {
    playing_ = false;
    clock_.setEnabled(false);
}

void MoviePlayer::gotoFrame(int frame) {
    const int last = movie_->frameCount() - 1;
    soundPlayed_ = false;
    showPosition(last < 0 ? 0 : std::clamp(frame, 0, last));
    anchor();
    startSoundIfPassed(position_, position_);
}

int MoviePlayer::totalFrames() const {
    return movie_->frameCount();
}

int MoviePlayer::currentFrame() const {
    return std::min(position_, std::max(0, movie_->frameCount() - 1));
}

void MoviePlayer::anchor() {
    anchorPosition_ = position_;
    anchorMs_ = form().runtime().scheduler.nowMs();
}

void MoviePlayer::showPosition(int position) {
    if (position != position_) {
        position_ = position;
        invalidate();
    }
}

// The sound track plays once, when a playing movie reaches its start frame; rewinding arms it again.
void MoviePlayer::startSoundIfPassed(int first, int last) {
    const int start = movie_->soundStartFrame();
    if (!playing_ || soundPlayed_ || start < first || start > last || movie_->sound().isEmpty())
        return;
    soundPlayed_ = true;
    form().runtime().sound.play(movie_->sound());
}

// Frames follow the clock: a player whose ticks come late skips the frames it missed and keeps the movie's length.
void MoviePlayer::advance() {
    const int count = movie_->animationFrames();
    if (!playing_ || count == 0)
        return;
    const std::int64_t elapsedMs = form().runtime().scheduler.nowMs() - anchorMs_;
    const std::int64_t due = anchorPosition_ + static_cast<std::int64_t>(elapsedMs * movie_->frameRate() / 1000);
    const int first = position_ + 1;
    if (due >= count && !loop_) {
        showPosition(count - 1);
        startSoundIfPassed(first, count - 1);
        stop();
        return;
    }
    const auto frame = static_cast<int>(due % count);
    if (frame == position_)
        return;
    showPosition(frame);
    if (frame >= first) {
        startSoundIfPassed(first, frame);
    } else { // round the loop's end
        startSoundIfPassed(first, count - 1);
        startSoundIfPassed(0, frame);
    }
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
