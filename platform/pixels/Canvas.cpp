// Painting at the device's resolution.
#include "platform/pixels/Canvas.h"

#include "platform/pixels/FigureText.h"
#include "platform/pixels/ScaledPictures.h"

#include <QPainter>

namespace platform {

// Paints through one painter in two coordinate systems: device pixels for fills, pictures and
// surfaces, design units for ordinary text. The painter keeps the transform set last; inDesign_
// records which, and toDevice and designPainter switch it on demand. Clips form a stack of device
// rectangles, the current one last. The painter's state is saved here and restored on destruction,
// so it must outlive the canvas.
Canvas::Canvas(QPainter& painter, const Placement& placement, ScaledPictures& pictures, const QRect& device,
               QPoint origin, double pixelRatio)
    : painter_(painter), placement_(placement), pictures_(pictures),
      deviceToPainter_(QTransform::fromTranslate(-origin.x(), -origin.y()) *
                       QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio)) {
    painter_.save();
    painter_.setTransform(deviceToPainter_);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    clip_.push_back(device);
    painter_.setClipRect(device);
}

Canvas::~Canvas() {
    painter_.restore();
}

bool Canvas::reaches(const QRectF& design) const {
    // At scale 0.5 one device pixel spans 1 / 0.5 = 2 design units, so the margin grows to 2; from
    // scale 1 up it stays at 1.
    const double margin = std::max(1.0, 1.0 / placement_.scale);
    return area().intersects(design.adjusted(-margin, -margin, margin, margin));
}

void Canvas::clipTo(const QRectF& design) {
    clipToDevice(placement_.rect(design));
}

void Canvas::clipToDevice(const QRect& device) {
    clip_.push_back(clip_.back() & device);
    applyClip();
}

// Must pair with an earlier clipTo or clipToDevice: the constructor's rectangle has to stay on the
// stack, because area and applyClip read its last entry.
void Canvas::unclip() {
    clip_.pop_back();
    applyClip();
}

void Canvas::toDevice() {
    if (inDesign_) {
        painter_.setTransform(deviceToPainter_);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        inDesign_ = false;
    }
}

// Returns the painter to design units if it was in them, so a caller holding designPainter's
// reference can go on drawing after a clip change.
void Canvas::applyClip() {
    // Clipped in the painter's own units the rectangle would be rounded; set in device pixels it is exact.
    const bool design = inDesign_;
    toDevice();
    painter_.setClipRect(clip_.back());
    if (design)
        designPainter();
}

void Canvas::fill(const QRectF& design, QColor colour) {
    toDevice();
    painter_.fillRect(placement_.rect(design), colour);
}

void Canvas::drawPicture(QPointF designTopLeft, const PicturePtr& picture) {
    toDevice();
    const QImage& image = pictures_.of(picture, placement_.scale);
    painter_.drawImage(placement_.point(designTopLeft), image);
}

void Canvas::drawSurface(QPointF designTopLeft, const QImage& surface) {
    toDevice();
    const QPoint at = placement_.point(designTopLeft);
    // A surface made for this scale is drawn one to one, whatever pixel ratio it carries.
    if (surface.devicePixelRatio() == placement_.scale) {
        painter_.drawImage(QRectF(at, QSizeF(surface.size())), surface, QRectF(surface.rect()));
        return;
    }
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A surface 300 pixels wide with ratio 1.5 covers 300 / 1.5 * 2 = 400 device pixels at scale
    // 2.
    painter_.drawImage(QRectF(at, QSizeF(surface.size()) / surface.devicePixelRatio() * placement_.scale), surface,
                       QRectF(surface.rect()));
    // Reset by hand, since toDevice leaves the hint alone when the painter is already in device
    // pixels.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void Canvas::drawStretched(const QRect& device, const QImage& image) {
    toDevice();
    painter_.drawImage(QRectF(device), image);
}

void Canvas::drawText(const QRectF& design, int flags, const QFont& font, QColor colour, const QString& text) {
    if (LargeText::takes(font, placement_.scale)) {
        toDevice();
        pictures_.largeText().draw(painter_, placement_.transform(), design, flags, font, colour, text);
        return;
    }
    QPainter& painter = designPainter();
    // Set before the figures branch because drawFigures uses the painter's pen; the glyph run
    // brings its own font.
    painter.setPen(colour);
    if (const std::optional<Figures> figures = setFigures(font, text)) {
        drawFigures(painter, design, flags, *figures);
        return;
    }
    painter.setFont(font);
    painter.drawText(design, flags, text);
}

QPainter& Canvas::designPainter() {
    if (!inDesign_) {
        painter_.setTransform(placement_.transform() * deviceToPainter_);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, placement_.scale != 1.0);
        inDesign_ = true;
    }
    return painter_;
}

} // namespace platform
