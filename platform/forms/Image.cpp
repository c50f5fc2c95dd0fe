// An image control.
#include "platform/forms/Image.h"

#include "platform/forms/Container.h"
#include "platform/forms/Form.h"
#include "platform/pixels/Canvas.h"

#include <QPainter>

namespace platform {

void Image::setPicture(const PicturePtr& picture) {
    if (picture == picture_)
        return;
    // A blinking picture switches between two of one size: only where they differ changes on screen. One pixel
    // more around it for the doubled variants, drawn from the same sources but smoothed at twice the size.
    const double u = parent().unitsPerPixel();
    if (picture && picture_ && picture->size() == picture_->size() &&
        QSizeF(width(), height()) == QSizeF(picture->size()) * u) {
        const QRect changed = picture_->differenceFrom(picture);
        picture_ = picture;
        if (!changed.isEmpty() && shownOnScreen()) {
            const QRectF at = QRectF(changed).translated(designRect().topLeft()).adjusted(-1, -1, 1, 1);
            form().lookChanged(*this, at.intersected(visibleRect()));
        }
        return;
    }
    invalidate();
    picture_ = picture;
    if (picture_) {
        setSize(picture_->size().width() * u, picture_->size().height() * u);
    }
    invalidate();
}

void Image::setHovered(bool hovered) {
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    if (hoverHighlight_)
        invalidate();
}

void Image::paint(Canvas& canvas) const {
    if (!picture_)
        return;
    canvas.drawPicture(designRect().topLeft(), picture_);
    if (!lit())
        return;
    // The picture added onto itself, faintly: brighter where it is drawn, nothing where it is transparent.
    QPainter& painter = canvas.designPainter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(0.14);
    painter.drawImage(QRectF(designRect().topLeft(), QSizeF(picture_->size())),
                      picture_->imageForScale(painter.transform().m11()));
    painter.restore();
}

bool Image::coversOpaquely(const QRectF& area) const {
    return picture_ && picture_->opaque() && !lit() &&
           QRectF(designRect().topLeft(), QSizeF(picture_->size())).contains(area);
}

PicturePtr Image::onlyPicture() const {
    return picture_ && picture_->opaque() && !lit() ? picture_ : nullptr;
}

} // namespace platform
