// An immutable library picture.
#include "platform/Picture.h"

namespace platform {

// Holds a picture at normal and double size, either given ready or decoded on first use, after
// which the loader is dropped so that a set loader means "not decoded yet". Size and opacity are
// known without decoding.
Picture::Picture(QString name, int index, QImage base, QImage doubled, QPoint hotspot)
    : name_(std::move(name)), index_(index), size_(base.size()), base_(std::move(base)),
      opaque_(!base_.hasAlphaChannel()), doubled_(std::move(doubled)), hotspot_(hotspot) {}

Picture::Picture(QString name, int index, QSize size, bool opaque, std::function<QImage()> loadBase,
                 std::function<QImage()> loadDoubled, QPoint hotspot)
    : name_(std::move(name)), index_(index), size_(size), loadBase_(std::move(loadBase)), opaque_(opaque),
      loadDoubled_(std::move(loadDoubled)), hotspot_(hotspot) {}

const QImage& Picture::image() const {
    if (loadBase_) {
        base_ = loadBase_();
        loadBase_ = nullptr;
    }
    return base_;
}

const QImage& Picture::doubled() const {
    if (loadDoubled_) {
        doubled_ = loadDoubled_();
        loadDoubled_ = nullptr;
    }
    return doubled_.isNull() ? image() : doubled_;
}

QImage Picture::sourceForScale(qreal scale) const {
    // No loader means the doubled picture is already decoded or was not given, so nothing new gets
    // kept.
    if (scale <= 1.0 || !loadDoubled_)
        return imageForScale(scale);
    const QImage decoded = loadDoubled_();
    return decoded.isNull() ? image() : decoded;
}

QRect Picture::differenceFrom(const std::shared_ptr<const Picture>& other) const {
    if (!other || other->size() != size())
        return QRect(QPoint(), size());
    // An expired entry locks to null, which cannot equal `other` here.
    if (comparedWith_.lock() == other)
        return difference_;
    const QImage a = image().convertToFormat(QImage::Format_ARGB32);
    const QImage b = other->image().convertToFormat(QImage::Format_ARGB32);
    // Stays empty for equal pixels; differences at (2,3) and (5,4) give a rectangle at (2,3), 4
    // wide and 2 high.
    QRect difference;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] != q[x])
                difference |= QRect(x, y, 1, 1);
        }
    }
    comparedWith_ = other;
    difference_ = difference;
    return difference;
}

} // namespace platform
