// A raster drawn into a rectangle: kept at full and half resolution, drawn from the level that fits the scale,
// and copied pixel for pixel when nothing but a move lies between it and the device.
#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace platform::movie {

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(QImage full);

    bool isNull() const { return full_.isNull(); }
    // Draws the raster into `rect` (painter coordinates).
    void draw(QPainter& painter, const QRectF& rect) const;

private:
    QImage full_;
    QImage half_; // null when the full raster is small
};

} // namespace platform::movie
