// Constant-opacity blending.
#include "platform/Blend.h"

namespace platform {

// Mixes source into target at one opacity within rect, which is scaled by the target's rounded
// device pixel ratio and clipped to both images, so that both are read at the same device
// coordinates.
void blendOnto(QImage& target, const QImage& source, const QRect& rect, int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    const int scale = qRound(target.devicePixelRatio());
    const QRect device(rect.topLeft() * scale, rect.size() * scale);
    const QRect area = device.intersected(target.rect()).intersected(source.rect());
    if (area.isEmpty())
        return;
    // The loop reads each row as QRgb values, so both images must have 32-bit pixels.
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    const QImage src = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    const int a = opacity;
    const int b = 255 - opacity;
    // Adding 127 rounds to the nearest value: s 200, d 101 and opacity 128 give 38554 / 255 = 151,
    // where plain division would give 150.
    auto mix = [a, b](int s, int d) { return (s * a + d * b + 127) / 255; };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(target.scanLine(y));
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb s = from[x];
            const QRgb d = dst[x];
            dst[x] = qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
        }
    }
}

} // namespace platform
