// Blending.
#include "platform/pixels/Blend.h"

#include <cstring>

namespace platform {

void blendOnto(QImage& target, const QImage& source, const QRect& rect, int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    const QRect device =
        QRectF(QPointF(rect.topLeft()) * target.devicePixelRatio(), QSizeF(rect.size()) * target.devicePixelRatio())
            .toAlignedRect();
    const QRect area = device.intersected(target.rect()).intersected(source.rect());
    if (area.isEmpty())
        return;
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    const QImage src = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    if (opacity == 0)
        return;
    if (opacity == 255) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(target.scanLine(y) + area.left() * 4, src.constScanLine(y) + area.left() * 4,
                        static_cast<size_t>(area.width()) * 4);
        return;
    }
    // Two channels at a time: red and blue, then alpha and green, each lane 16 bits wide. Every lane sum stays
    // below 65536 because source and target weights add up to 255.
    const std::uint32_t a = static_cast<std::uint32_t>(opacity);
    const std::uint32_t b = 255u - a;
    auto mix = [a, b](std::uint32_t s, std::uint32_t d) {
        const std::uint32_t t = (s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * b + 0x00800080u;
        return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; // each lane rounded to nearest of t / 255
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(target.scanLine(y)) + area.left();
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(y)) + area.left();
        for (int i = 0, n = area.width(); i < n; ++i) {
            const std::uint32_t s = from[i];
            const std::uint32_t d = dst[i];
            dst[i] = 0xff000000u | mix(s, d) | (mix(s >> 8, d >> 8) << 8);
        }
    }
}

namespace {

// A premultiplied pixel over an opaque one.
QRgb over(QRgb source, QRgb target) {
    const uint keep = 255 - qAlpha(source);
    uint rb = (target & 0xff00ff) * keep;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint ag = ((target >> 8) & 0xff00ff) * keep;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return source + (ag | rb);
}

} // namespace

// By hand, not by a painter: where the screen cannot blend the ticker's two ends itself, they are blended this way
// every frame.
void layOver(QImage& pixels, const QImage& overlay) {
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(overlay.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            target[x] = over(source[x], target[x]) | 0xff000000;
    }
}

} // namespace platform
