// What a form paints on: a part of a window at the device's resolution. Rectangles and pictures land on whole
// device pixels; text and movies are drawn through the design's own transform.
#pragma once

#include "platform/pixels/Picture.h"
#include "platform/pixels/Placement.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

class QFont;
class QPainter;
class QString;

namespace platform {

class ScaledPictures;

class Canvas {
public:
    // Paints `device` (device pixels of the window) with `painter`, whose device pixel (0, 0) is the window's
    // `origin` and whose device pixels are `pixelRatio` of its own units.
    Canvas(QPainter& painter, const Placement& placement, ScaledPictures& pictures, const QRect& device,
           QPoint origin = {}, double pixelRatio = 1.0);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const Placement& placement() const { return placement_; }
    ScaledPictures& pictures() const { return pictures_; }
    // The design area still painted, within the clip.
    QRectF area() const { return placement_.toDesign(QRectF(clip_.back())); }
    // Whether painting `design` may touch the clip; a picture reaches up to a device pixel past its rectangle.
    bool reaches(const QRectF& design) const;

    // Narrows painting to `design` until the matching `unclip`.
    void clipTo(const QRectF& design);
    void clipToDevice(const QRect& device);
    void unclip();

    void fill(const QRectF& design, QColor colour);
    void drawPicture(QPointF designTopLeft, const PicturePtr& picture);
    // A picture box's surface, made at the device's resolution.
    void drawSurface(QPointF designTopLeft, const QImage& surface);
    // `image` stretched over `device`, each of its pixels repeated.
    void drawStretched(const QRect& device, const QImage& image);
    // One line of `text` at the top of `design`, aligned left, right or centre by `flags` as QPainter::drawText
    // would set it.
    void drawText(const QRectF& design, int flags, const QFont& font, QColor colour, const QString& text);
    // The painter in design pixels, for text and movies; the clip holds.
    QPainter& designPainter();

private:
    void toDevice();
    void applyClip();

    QPainter& painter_;
    Placement placement_;
    ScaledPictures& pictures_;
    QTransform deviceToPainter_;
    std::vector<QRect> clip_;
    bool inDesign_ = false;
};

} // namespace platform
