// A picture box and its persistent drawing surface.
#include "platform/forms/PictureBox.h"

#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"
#include "platform/pixels/Canvas.h"
#include "platform/pixels/Placement.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform {

// Keeps an image that drawing calls write to and that paint copies to the canvas, with optional
// fades to the back colour at the left and right ends. The image is made lazily: clearing either
// refills it in place or marks it unmade, and the first access through surface() allocates and
// fills it with the back colour and picture. Drawn content lasts until the next clear, which a new
// picture, back colour or size also triggers.
PictureBox::PictureBox(Container& parent, QString name, int index) : Control(parent, std::move(name), index) {}

void PictureBox::setBackColor(QColor color) {
    if (color == backColor_)
        return;
    backColor_ = color;
    // The overlays have the back colour baked in and fadeOverlay compares only their size, so a
    // stale colour would survive without this reset.
    fadeImages_ = {};
    cls();
}

void PictureBox::setEdgeFade(double width) {
    fade_ = width;
    invalidate();
}

std::array<QRectF, 2> PictureBox::fadedEnds() const {
    const QRectF r = designRect();
    // Half the width is the limit, so the two ends never overlap: a fade of 80 on a box 100 pixels
    // wide gives two strips of 50.
    const double w = std::min(fade_, r.width() / 2);
    return {QRectF(r.left(), r.top(), w, r.height()), QRectF(r.right() - w, r.top(), w, r.height())};
}

// The visible part between the two faded strips; it is empty when the strips meet in the middle.
QRectF PictureBox::plainRect() const {
    if (fade_ <= 0)
        return visibleRect();
    const auto [left, right] = fadedEnds();
    return QRectF(QPointF(left.right(), left.top()), right.bottomLeft()).intersected(visibleRect());
}

namespace {

// The back colour from opaque at the box's edge to clear at the inner end, along a smooth step.
QImage makeFadeOverlay(QSize size, QColor colour, bool leftEnd) {
    QImage overlay(size, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < size.width(); ++x) {
        // Sampling at pixel centres keeps the ramp symmetric: with four columns, t runs 0.125,
        // 0.375, 0.625, 0.875, and the left overlay's cover falls from about 0.96 to 0.04.
        const double t = (x + 0.5) / size.width();
        const double cover = 1 - t * t * (3 - 2 * t);
        QColor c = colour;
        c.setAlphaF(float(leftEnd ? cover : 1 - cover));
        // The image format stores premultiplied colours, and the pixels are written directly, so
        // the conversion has to happen here.
        const QRgb pixel = qPremultiply(c.rgba());
        for (int y = 0; y < size.height(); ++y)
            reinterpret_cast<QRgb*>(overlay.scanLine(y))[x] = pixel;
    }
    return overlay;
}

} // namespace

const QImage& PictureBox::fadeOverlay(std::size_t end, QSize size) const {
    QImage& overlay = fadeImages_[end];
    // Rebuilt only when the strip's device size changes, so repeated paints at one scale reuse it.
    if (overlay.size() != size)
        overlay = makeFadeOverlay(size, backColor_, end == 0);
    return overlay;
}

void PictureBox::paintFades(Canvas& canvas) const {
    const auto ends = fadedEnds();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const QRect device = canvas.placement().rect(ends[i]);
        if (!device.isEmpty() && canvas.reaches(ends[i]))
            canvas.drawStretched(device, fadeOverlay(i, device.size()));
    }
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

// At least one pixel each way, because a QImage of zero width or height is null and could not be
// painted on.
QSize PictureBox::surfaceSize(double scale) const {
    return Placement{scale, {}}.size(designRect().size()).expandedTo({1, 1});
}

void PictureBox::cls() {
    // Cleared in place where it is in use (a fade clears it every frame); otherwise made when first used.
    const double scale = form().surfaceScale();
    // Size and pixel ratio must both match, since either the box or the form's scale may have
    // changed since the image was made.
    if (!surface_.isNull() && surface_.size() == surfaceSize(scale) && surface_.devicePixelRatio() == scale) {
        fillSurface();
    } else {
        surface_ = QImage();
        unmade_ = true;
        drawnOn_ = false;
    }
    currentX = 0;
    currentY = 0;
    invalidate();
}

// Frees the pixels and whatever was drawn on them; the next use starts again from back colour and
// picture.
void PictureBox::releaseSurface() {
    if (!hasSurface())
        return;
    surface_ = QImage();
    unmade_ = true;
    drawnOn_ = false;
}

QImage& PictureBox::surface() {
    makeSurface();
    // Handing out a writable image counts as drawing on it. This must follow makeSurface, whose
    // fill resets the flag.
    drawnOn_ = true;
    return surface_;
}

const QImage& PictureBox::surface() const {
    makeSurface();
    return surface_;
}

void PictureBox::makeSurface() const {
    if (!unmade_)
        return;
    unmade_ = false;
    const double scale = Control::form().surfaceScale();
    surface_ = QImage(surfaceSize(scale), QImage::Format_RGB32);
    surface_.setDevicePixelRatio(scale);
    fillSurface();
}

void PictureBox::fillSurface() const {
    drawnOn_ = false;
    surface_.fill(backColor_);
    if (picture_) {
        const double scale = surface_.devicePixelRatio();
        QPainter p(&surface_);
        p.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
        // The target is in design pixels; the surface's device pixel ratio scales it up, so the
        // source is picked for that same ratio.
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(picture_->size())), picture_->sourceForScale(scale));
    }
}

void PictureBox::line(double x1, double y1, double x2, double y2, QColor color) {
    QPainter p(&surface());
    p.setRenderHint(QPainter::Antialiasing); // a plain line steps visibly at one device pixel to a design pixel
    QPen pen(color, drawWidth_);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(toPx(x1, y1), toPx(x2, y2));
    // The end point becomes the current position, where a following print starts.
    currentX = x2;
    currentY = y2;
    // Only around the segment does the screen change: the pen's half width and a pixel of smoothing.
    const double reach = (drawWidth_ / 2.0 + 1) * unitsPerPixel();
    surfaceChanged(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(-reach, -reach, reach, reach));
}

// Takes an area in the box's units, shifts it to the surface's place in the design and repaints
// only what is visible of it.
void PictureBox::surfaceChanged(const QRectF& area) {
    if (shownOnScreen()) {
        const QRectF px(toPx(area.left(), area.top()), toPx(area.right(), area.bottom()));
        form().invalidate(px.translated(surfaceRect().topLeft()).intersected(visibleRect()));
    }
}

void PictureBox::print(const QString& text) {
    QPainter p(&surface());
    const QFont font = makeFont(font_);
    p.setFont(font);
    p.setPen(foreColor_);
    const QFontMetricsF metrics(font);
    const QPointF at = toPx(currentX, currentY);
    // Qt places text by its baseline, so adding the ascent makes the current position the top of
    // the line. Only currentY advances afterwards, so the next print starts directly below at the
    // same x.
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

// The single colour the surface consists of, or an invalid colour when a picture, any drawing or a
// translucent back colour rules that out.
QColor PictureBox::bareColour() const {
    return picture_ || drawnOn_ || backColor_.alpha() != 255 ? QColor() : backColor_;
}

bool PictureBox::hasSurface() const {
    return unmade_ || !surface_.isNull();
}

QRectF PictureBox::surfaceRect() const {
    const QRectF r = designRect();
    if (!unmade_)
        return surface_.isNull() ? r : QRectF(r.topLeft(), QSizeF(surface_.size()) / surface_.devicePixelRatio());
    // Works out the size the surface will have without allocating it. Rounding to whole device
    // pixels can make it differ slightly from the box: 126 device pixels at scale 1.25 span 100.8
    // design pixels.
    const double scale = Control::form().surfaceScale();
    return QRectF(r.topLeft(), QSizeF(surfaceSize(scale)) / scale);
}

void PictureBox::paint(Canvas& canvas) const {
    canvas.clipTo(designRect());
    const Control* cover = opaqueCover(canvas.area());
    // In this const method the read-only surface() is chosen, so painting may create the image but
    // never marks it as drawn on. When a child opaquely covers the whole area, the background is
    // skipped.
    if (!cover && hasSurface())
        canvas.drawSurface(designRect().topLeft(), surface());
    else if (!cover)
        canvas.fill(designRect(), backColor_);
    paintChildren(canvas, cover);
    // The fades come last so that they also cover the children at both ends.
    if (fade_ > 0)
        paintFades(canvas);
    canvas.unclip();
}

bool PictureBox::coversOpaquely(const QRectF& area) const {
    // The surface is opaque; a back colour with alpha or a surface rounded smaller than the box leave gaps.
    const QRectF covered = hasSurface() ? surfaceRect().intersected(designRect()) : designRect();
    return (hasSurface() || backColor_.alpha() == 255) && !surface_.hasAlphaChannel() && covered.contains(area);
}

} // namespace platform
