// Choosing a raster level and the fast unscaled copy; scaling a large raster down each frame is what costs.
#include "platform/movie/Sprite.h"

#include <QPainter>
#include <cmath>

namespace platform::movie {

Sprite::Sprite(QImage full) : full_(std::move(full)) {
    full_ = full_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (full_.width() >= 8 && full_.height() >= 8)
        half_ = full_.scaled(full_.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Sprite::draw(QPainter& painter, const QRectF& rect) const {
    const QTransform transform = painter.transform();
    const qreal deviceScale = std::sqrt(std::abs(transform.determinant()));
    // Source pixels per device pixel; at two or more the half level is as sharp and four times cheaper.
    const qreal density = full_.width() / (rect.width() * deviceScale);
    const QImage& image = !half_.isNull() && density >= 1.9 ? half_ : full_;
    const QRectF device = transform.mapRect(rect);
    if (transform.type() <= QTransform::TxTranslate && std::abs(device.width() - image.width()) < 0.5 &&
        std::abs(device.height() - image.height()) < 0.5) {
        painter.resetTransform();
        painter.drawImage(QPoint(int(std::lround(device.left())), int(std::lround(device.top()))), image);
        painter.setTransform(transform);
        return;
    }
    painter.drawImage(rect, image);
}

} // namespace platform::movie
