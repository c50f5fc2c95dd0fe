// Where the 1024 x 768 design lies on a device: one uniform scale and a whole-pixel offset. Design coordinates
// snap to whole device pixels, so that pictures drawn at the device's resolution stay sharp, rectangles that meet
// in the design meet on the device, and anything sliding moves by whole device pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace platform {

struct Placement {
    double scale = 1.0;
    QPoint offset;

    // The size every screen is designed at.
    static constexpr QSize DesignSize{1024, 768};
    static constexpr QRectF Design{0, 0, DesignSize.width(), DesignSize.height()};

    // The design scaled uniformly to fill `device`, centred.
    static Placement fitting(QSize device) {
        const double s = std::min(device.width() / Design.width(), device.height() / Design.height());
        return {s, QPoint(int(std::lround((device.width() - Design.width() * s) / 2)),
                          int(std::lround((device.height() - Design.height() * s) / 2)))};
    }

    int snap(double design) const { return int(std::floor(design * scale + 0.5)); }
    QPoint point(QPointF design) const { return offset + QPoint(snap(design.x()), snap(design.y())); }
    // The device pixels a design rectangle fills: both edges snapped.
    QRect rect(const QRectF& design) const {
        const QPoint topLeft = point(design.topLeft());
        const QPoint end = point(design.bottomRight());
        return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
    }
    // The device size of a picture of `design` size: at least the snapped rectangle it fills, wherever it lies.
    QSize size(QSizeF design) const {
        return {int(std::ceil(design.width() * scale - 1e-9)), int(std::ceil(design.height() * scale - 1e-9))};
    }
    // Every device pixel that painting `design` may touch: a picture may reach one pixel past its snapped
    // rectangle, and text is drawn unsnapped.
    QRect touched(const QRectF& design) const {
        const QRect exact = QRectF(design.x() * scale + offset.x(), design.y() * scale + offset.y(),
                                   design.width() * scale, design.height() * scale)
                                .toAlignedRect();
        return scale == 1.0 ? exact : exact.adjusted(-1, -1, 1, 1);
    }
    QRect designOnDevice() const { return rect(Design); }
    // What of the design a device rectangle shows.
    QRectF toDesign(const QRectF& device) const { return {toDesign(device.topLeft()), device.size() / scale}; }
    QPointF toDesign(QPointF device) const { return (device - QPointF(offset)) / scale; }
    // Design to device, unsnapped: for text and movies.
    QTransform transform() const { return {scale, 0, 0, scale, double(offset.x()), double(offset.y())}; }
    bool operator==(const Placement&) const = default;
};

} // namespace platform
