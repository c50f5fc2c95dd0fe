// Text too large for the toolkit's glyph cache. Above 64 device pixels Qt fills each glyph's outline on every draw: a
// clock at 3840 x 2160 cost about a millisecond a second that way. Here each glyph is filled once, at the device's
// resolution, and copied from then on.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QTransform>
#include <map>
#include <tuple>

class QFont;
class QPainter;
class QString;

namespace platform {

class LargeText {
public:
    // Whether `font` at `scale` device pixels to a design pixel is drawn here rather than by the toolkit.
    static bool takes(const QFont& font, double scale);

    // Draws `text` in `rect` (design pixels) as QPainter::drawText(rect, flags, text) would, for a single line set
    // at the top of `rect` and aligned left, right or centre. `device` draws in device pixels; `toDevice` takes design
    // pixels there. Each glyph lands on a whole device pixel.
    void draw(QPainter& device, const QTransform& toDevice, const QRectF& rect, int flags, const QFont& font,
              QColor colour, const QString& text);

private:
    struct Glyph {
        QImage image;
        QPoint offset; // of the image's corner from the glyph's origin
    };
    // By face, style, pixel size, weight and slant.
    using FontKey = std::tuple<QString, QString, double, int, int>;

    const Glyph& glyph(const QRawFont& font, quint32 index, double scale, QColor colour);
    // Where the glyph covers, in white, at the current scale: filled from its outline once, whatever colours it is
    // drawn in.
    const Glyph& coverage(const QRawFont& font, const FontKey& key, quint32 index);

    // For one scale at a time.
    std::map<std::tuple<FontKey, quint32>, Glyph> coverage_;
    std::map<std::tuple<FontKey, quint32, QRgb>, Glyph> glyphs_;
    double scale_ = 0;
};

} // namespace platform
