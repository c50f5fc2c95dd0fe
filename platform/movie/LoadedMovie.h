// A decoded movie ready to draw: its pictures decoded and its texts and shapes turned into paths once, at load.
#pragma once

#include "platform/Movie.h"
#include "platform/movie/MovieData.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QPen>

namespace platform::movie {

class LoadedMovie final : public Movie {
public:
    // The movie ready to play, with `query` as the text of its query-text layers; nullptr when a picture is
    // refused (undecodable or beyond the size bounds).
    static std::shared_ptr<LoadedMovie> create(MovieData data, const QString& query);

    int frameCount() const override { return data_.frameCount; }
    int animationFrames() const override { return data_.animationFrames; }
    double frameRate() const override { return data_.frameRate; }
    QSize stageSize() const override { return data_.stage; }
    void render(QPainter& painter, int frame, const QRectF& target, bool opaque) const override;
    const QByteArray& sound() const override { return data_.sound; }
    int soundStartFrame() const override { return data_.soundStartFrame; }

private:
    // What one layer draws, around its origin.
    struct Drawable {
        const QImage* image = nullptr;
        QRectF imageRect;
        QPainterPath path;
        QBrush brush = Qt::NoBrush;
        QPen pen = Qt::NoPen;
    };

    explicit LoadedMovie(MovieData data) : data_(std::move(data)) {}
    bool prepare(const QString& query);
    void draw(QPainter& painter, const Layer& layer, const Drawable& drawable, int frame) const;

    MovieData data_;
    std::vector<QImage> pictures_;
    std::vector<Drawable> drawables_; // one per layer
};

} // namespace platform::movie
