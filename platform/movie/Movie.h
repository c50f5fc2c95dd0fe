// A loaded movie: stage, rate, frames and an optional sound, drawn frame by frame. Loaded from untrusted files.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

namespace platform {

class Movie {
public:
    virtual ~Movie() = default;
    virtual int frameCount() const = 0;
    // Frames the animation runs for once played, at least frameCount: a one-frame movie may keep animating after
    // its timeline halts, as the text movie's rising notice does.
    virtual int animationFrames() const { return frameCount(); }
    virtual double frameRate() const = 0;
    virtual QSize stageSize() const = 0;
    // Draws animation frame `frame` fitted into `target` with its aspect kept ("show all"). An opaque player fills
    // `target` with the stage colour first; a transparent one draws only the movie's shapes.
    virtual void render(QPainter& painter, int frame, const QRectF& target, bool opaque) const = 0;
    // The sound track (WAV) and the frame it starts on; empty when the movie is silent.
    virtual const QByteArray& sound() const = 0;
    virtual int soundStartFrame() const = 0;
};

using MoviePtr = std::shared_ptr<const Movie>;

// Loads the movie a player's `Movie` property names: a file path, optionally followed by "?num=" and a text that a
// text movie shows; a path the program carries a movie for plays that movie (CarriedMovies.h). Never fails: a
// missing, refused or malformed file gives an empty movie of 0 frames.
MoviePtr loadMovie(const QString& pathAndQuery);

} // namespace platform
