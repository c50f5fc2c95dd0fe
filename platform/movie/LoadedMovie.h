// A decoded movie ready to draw: its pictures decoded and its texts and shapes turned into paths once, at load.
#pragma once

#include "platform/movie/Movie.h"
#include "platform/movie/MovieData.h"
#include "platform/movie/Sprite.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>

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
    // What one layer draws, around its origin: a raster (pictures, and texts rendered once at load, since
    // filling glyph outlines on every frame costs more than all the rest), or a shape filled over its outline.
    struct Drawable {
        const Sprite* sprite = nullptr;
        QRectF spriteRect;
        QPainterPath path;
        QBrush brush = Qt::NoBrush;
        QPainterPath outline;
        QBrush outlineBrush = Qt::NoBrush;
    };

    explicit LoadedMovie(MovieData data) : data_(std::move(data)) {}
    bool prepare(const QString& query);
    bool prepareText(const Layer& layer, const QString& text, Drawable& d, std::int64_t& pixelBudget);
    void draw(QPainter& painter, const Layer& layer, const Drawable& drawable, int frame) const;

    MovieData data_;
    std::vector<Sprite> pictures_;
    std::vector<Sprite> texts_;       // reserved for every layer, so pointers into it stay valid
    std::vector<Drawable> drawables_; // one per layer
};

} // namespace platform::movie
