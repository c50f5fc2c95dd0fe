// An image control.
#include "platform/Image.h"

#include "platform/Container.h"
#include "platform/DrawPicture.h"

#include <QPainter>

namespace platform {

// Shows a picture from the control's top left corner and takes on the picture's size when one is
// set.
void Image::setPicture(PicturePtr picture) {
    if (picture == picture_)
        return;
    // The old area is marked before setSize changes it, or a smaller picture would leave the rest
    // of a larger one standing.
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
    drawPicture(painter, designRect().topLeft(), *picture_);
}

bool Image::coversOpaquely(const QRectF& area) const {
    return picture_ && !picture_->image().hasAlphaChannel() &&
           QRectF(designRect().topLeft(), QSizeF(picture_->size())).contains(area);
}

} // namespace platform
