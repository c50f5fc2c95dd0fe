// An image control.
#include "platform/Image.h"

#include "platform/Container.h"

#include <QPainter>

namespace platform {

void Image::setPicture(PicturePtr picture) {
    if (picture == picture_)
        return;
    invalidate();
    picture_ = std::move(picture);
    if (picture_) {
        const double u = parent().unitsPerPixel();
        setSize(picture_->size().width() * u, picture_->size().height() * u);
    }
    invalidate();
}

void Image::paint(QPainter& painter) const {
    if (!picture_)
        return;
    const QRectF r = designRect();
    painter.drawImage(QRectF(r.topLeft(), QSizeF(picture_->size())),
                      picture_->imageForScale(painter.transform().m11()));
}

} // namespace platform
