// An immutable library picture.
#include "platform/pixels/Picture.h"

#include <cstring>

namespace platform {

// Holds a picture either decoded or as loader functions that run on first need, and finds where
// two pictures differ. image() and doubled() run their loader, store the result and clear the
// loader, so a loader still set means its picture is not held yet. The first constructor relies on
// member order: size_ reads base before it is moved away, and opaque_ reads base_ once it is
// filled.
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
    // A null doubled picture, whether none was given or its loader failed, falls back to the plain
    // one, which may be decoded at this point.
    return doubled_.isNull() ? image() : doubled_;
}

QImage Picture::sourceForScale(qreal scale) const {
    // With no loader left, the doubled picture is already held or never existed, so nothing is
    // gained by decoding apart.
    if (scale <= 1.0 || !loadDoubled_)
        return imageForScale(scale);
    // The loader is kept and the result is not stored, so each such call decodes again.
    const QImage decoded = loadDoubled_();
    return decoded.isNull() ? image() : decoded;
}

QRect Picture::differenceFrom(const std::shared_ptr<const Picture>& other) const {
    if (!other || other->size() != size())
        return QRect(QPoint(), size());
    // The weak reference yields null once that picture is gone, so a new picture at a reused
    // address cannot pick up an old result.
    if (comparedWith_.lock() == other)
        return difference_;
    QImage a = image(), b = other->image();
    // Equal 32-bit pixels look the same in any one format; only mixed formats need converting to compare.
    if (a.format() != b.format() || a.depth() != 32) {
        a = a.convertToFormat(QImage::Format_ARGB32);
        b = b.convertToFormat(QImage::Format_ARGB32);
    }
    const int width = a.width();
    const auto rowBytes = std::size_t(width) * sizeof(QRgb);
    // Each differing row can only widen these bounds. With width 10, row 2 differing at 4 and 6
    // gives left 4, right 6; row 3 differing at 5 stops its scans at 4 and 6, so the result is 3 x
    // 2 pixels.
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0, height = a.height(); y < height; ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(p, q, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        while (x < left && p[x] == q[x])
            ++x;
        left = x;
        int r = width - 1;
        while (r > right && p[r] == q[r])
            --r;
        right = r;
    }
    const QRect difference = top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    comparedWith_ = other;
    difference_ = difference;
    return difference;
}

} // namespace platform
