// A picture box and its persistent drawing surface.
#include "platform/PictureBox.h"

#include "platform/Canvas.h"
#include "platform/Form.h"
#include "platform/Placement.h"
#include "platform/Runtime.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform {

// Keeps what is drawn in surface_, an image that line and print draw into and paint puts on the
// canvas, so drawings outlast repaints. A new colour, picture or size goes through cls, which
// wipes the drawings, puts the background back and returns currentX and currentY to 0. It is also
// where the surface is allocated, so it has to run before the first line or print.
PictureBox::PictureBox(Container& parent, QString name, int index) : Control(parent, std::move(name), index) {}

void PictureBox::setBackColor(QColor color) {
    if (color == backColor_)
        return;
    backColor_ = color;
    cls();
}

void PictureBox::setPicture(PicturePtr picture) {
    if (picture == picture_)
        return;
    picture_ = std::move(picture);
    cls();
}

void PictureBox::sizeToPicture() {
    if (!picture_)
        return;
    const double u = parent().unitsPerPixel();
    setSize(picture_->size().width() * u, picture_->size().height() * u);
}

void PictureBox::resized() {
    cls();
}

void PictureBox::cls() {
    const double scale = form().surfaceScale();
    // At least one pixel each way: a box of size zero would give a null image, which no QPainter
    // can draw on.
    const QSize size = Placement{scale, {}}.size(designRect().size()).expandedTo({1, 1});
    if (surface_.size() != size || surface_.devicePixelRatio() != scale) {
        surface_ = QImage(size, QImage::Format_RGB32);
        // With the ratio set, painters on the surface go on working in design pixels: at scale 2 a
        // 100 by 50 box has 200 by 100 pixels.
        surface_.setDevicePixelRatio(scale);
    }
    surface_.fill(backColor_);
    if (picture_) {
        QPainter p(&surface_);
        p.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(picture_->size())), picture_->imageForScale(scale));
    }
    currentX = 0;
    currentY = 0;
    invalidate();
}

void PictureBox::refresh() {
    invalidate();
    if (shownOnScreen())
        form().runtime().host.repaintNow(form());
}

void PictureBox::line(double x1, double y1, double x2, double y2, QColor color) {
    QPainter p(&surface_);
    p.setRenderHint(QPainter::Antialiasing); // a plain line steps visibly at one device pixel to a design pixel
    QPen pen(color, drawWidth_);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(toPx(x1, y1), toPx(x2, y2));
    currentX = x2;
    currentY = y2;
    // Only around the segment does the screen change: the pen's half width and a pixel of smoothing.
    if (shownOnScreen()) {
        // A pen 3 wide reaches 3 / 2.0 + 1 = 2.5 pixels beyond the segment on each side.
        const double reach = drawWidth_ / 2.0 + 1;
        const QRectF segment = QRectF(toPx(x1, y1), toPx(x2, y2)).normalized().adjusted(-reach, -reach, reach, reach);
        form().invalidate(segment.translated(surfaceRect().topLeft()).intersected(visibleRect()));
    }
}

void PictureBox::print(const QString& text) {
    QPainter p(&surface_);
    const QFont font = makeFont(font_);
    p.setFont(font);
    p.setPen(foreColor_);
    const QFontMetricsF metrics(font);
    const QPointF at = toPx(currentX, currentY);
    // drawText takes the baseline, so the ascent is added to make currentY the top of the text.
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    currentY += metrics.height() * unitsPerPixel();
    invalidate();
}

double PictureBox::textWidth(const QString& text) const {
    return QFontMetricsF(makeFont(font_)).horizontalAdvance(text) * unitsPerPixel();
}

double PictureBox::textHeight(const QString&) const {
    return QFontMetricsF(makeFont(font_)).height() * unitsPerPixel();
}

QRectF PictureBox::surfaceRect() const {
    const QRectF r = designRect();
    return surface_.isNull() ? r : QRectF(r.topLeft(), QSizeF(surface_.size()) / surface_.devicePixelRatio());
}

void PictureBox::paint(Canvas& canvas) const {
    canvas.clipTo(designRect());
    // A child that hides the whole area makes drawing the surface beneath it needless.
    const Control* cover = opaqueCover(canvas.area());
    if (!cover && !surface_.isNull())
        canvas.drawSurface(designRect().topLeft(), surface_);
    else if (!cover)
        canvas.fill(designRect(), backColor_);
    paintChildren(canvas, cover);
    canvas.unclip();
}

bool PictureBox::coversOpaquely(const QRectF& area) const {
    // The surface is opaque; a back colour with alpha or a surface rounded smaller than the box leave gaps.
    const QRectF covered = surface_.isNull() ? designRect() : surfaceRect().intersected(designRect());
    // Without a surface, paint fills the box with backColor_, so then its alpha decides.
    return (!surface_.isNull() || backColor_.alpha() == 255) && !surface_.hasAlphaChannel() && covered.contains(area);
}

} // namespace platform
