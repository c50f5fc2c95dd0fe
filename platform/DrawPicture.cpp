// Drawing a picture clipped to the repainted area.
#include "platform/DrawPicture.h"

#include <QPainter>
#include <cmath>

namespace platform {

namespace {

bool whole(qreal v) {
    return v == std::floor(v);
}

} // namespace

void drawPicture(QPainter& painter, QPointF topLeft, const Picture& picture) {
    const QRectF target(topLeft, QSizeF(picture.size()));
    const QTransform& t = painter.transform();
    const QPointF device = t.map(topLeft);
    // Unscaled, on whole device pixels: the clipped part is exactly the same pixels, copied without walking the
    // picture's other rows (the raster engine otherwise hands a big picture's rows to worker threads on every frame).
    if (t.type() <= QTransform::TxTranslate && whole(device.x()) && whole(device.y()) && painter.hasClipping()) {
        const QRectF visible = QRectF(painter.clipBoundingRect().toAlignedRect()).intersected(target);
        if (!visible.isEmpty())
            painter.drawImage(visible, picture.image(), visible.translated(-topLeft));
        return;
    }
    painter.drawImage(target, picture.imageForScale(t.m11()));
}

} // namespace platform
