// Palette, faces and shared drawing helpers of the artwork.
#include "Style.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QStringList>

namespace art {

namespace {
// The size is rounded to whole pixels, so 11.4 gives 11, and px must be at least 0.5 to yield a
// valid size. Hinting is turned off so that glyph shapes stay in proportion when the painter is
// scaled.
QFont face(const char* family, qreal px, int weight, bool italic) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(qRound(px));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
} // namespace

QFont cjk(qreal px, bool bold) {
    return face("WenQuanYi Micro Hei", px, bold ? QFont::Bold : QFont::Normal, false);
}

QFont sans(qreal px, int weight, bool italic) {
    return face("DejaVu Sans", px, weight, italic);
}

QFont song(qreal px) {
    return face("AR PL UMing CN", px, QFont::Normal, false);
}

// The gradient is tied to the coordinates of r, so pass the rectangle that will be filled; beyond
// it the end colours simply continue.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// The shadow is drawn inside save and restore, so the shape itself returns to its unshifted place.
// The outline pen and white brush remain set on the painter.
void bubble(QPainter& p, const QPainterPath& shape, const QColor& shadowColour, const QPen& outline) {
    p.save();
    p.translate(0, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(shadowColour);
    p.drawPath(shape);
    p.restore();
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawPath(shape);
}

// Stacks rounded rectangles from largest to smallest, so the overlap darkens towards r. With
// spread 4 and alpha 60 each layer has alpha 15. The shift of 2 makes the shadow reach 2 pixels
// above r and 6 below. An alpha smaller than spread divides to 0 and draws nothing.
void shadow(QPainter& p, const QRectF& r, qreal radius, int spread, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = spread; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, alpha / spread));
        p.drawRoundedRect(r.adjusted(-i, -i + 2, i, i + 2), radius + i, radius + i);
    }
    p.restore();
}

void panel(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom, const QColor& border) {
    shadow(p, r, radius, 4, 60);
    p.save();
    p.setPen(QPen(border, 1));
    p.setBrush(vertical(r, top, bottom));
    // The half-pixel inset puts the one-pixel border on whole pixels when r has whole coordinates;
    // on the edge itself it would blur across two.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void lines(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QColor& c, Qt::Alignment align,
           qreal lineHeight) {
    const QStringList parts = text.split(QLatin1Char('|'));
    // Centres the block as a whole: two lines of 30 in a box centred at y = 79 start at 49. Too
    // many lines spill out equally above and below. Empty parts are kept, so "||" leaves a blank
    // row.
    const qreal top = box.center().y() - lineHeight * parts.size() / 2.0;
    p.save();
    p.setFont(f);
    p.setPen(c);
    for (int i = 0; i < parts.size(); ++i) {
        const QRectF row(box.left(), top + i * lineHeight, box.width(), lineHeight);
        p.drawText(row, int(align | Qt::AlignVCenter), parts[i]);
    }
    p.restore();
}

void outlined(QPainter& p, const QPointF& baseline, const QString& text, const QFont& f, const QBrush& fill,
              const QColor& outline, qreal outlineWidth) {
    QPainterPath path;
    path.addText(baseline, f, text);
    p.save();
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on the glyph edge and the fill then covers its inner half, so a width
    // of 4 shows as 2. Filling first would thin the letters.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

qreal textWidth(const QFont& f, const QString& text) {
    return QFontMetricsF(f).horizontalAdvance(text);
}

void toDisabled(QImage& image) {
    // Straight, not premultiplied, alpha lets the colours be replaced below without regard to the
    // transparency.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = row[x];
            // The weights add up to 100, so lum stays within 0 to 255 and v within 120 to 220.
            // Pure red gives lum 76 and v 149, stored as (149, 149, 153).
            const int lum = (qRed(px) * 30 + qGreen(px) * 59 + qBlue(px) * 11) / 100;
            const int v = 120 + lum * 100 / 255; // a narrow, light range: the control reads as switched off
            row[x] = qRgba(v, v, v + 4 > 255 ? 255 : v + 4, qAlpha(px));
        }
    }
}

void emblem(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(r, QColor(0x4F, 0xA3, 0xFF), color::blueDeep));
    p.drawRoundedRect(r, r.width() * 0.24, r.width() * 0.24);
    QPainterPath line;
    // Maps fractions of r to painter coordinates, with v counted from the top, so the line rises
    // as v falls from 0.72 to 0.3.
    const auto at = [&](qreal u, qreal v) { return QPointF(r.left() + u * r.width(), r.top() + v * r.height()); };
    line.moveTo(at(0.18, 0.72));
    line.lineTo(at(0.4, 0.5));
    line.lineTo(at(0.55, 0.62));
    line.lineTo(at(0.8, 0.3));
    p.setPen(QPen(Qt::white, r.width() * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    // Removes the white pen, which would otherwise draw a ring around the gold dot at the line's
    // end.
    p.setPen(Qt::NoPen);
    p.setBrush(color::gold);
    p.drawEllipse(at(0.8, 0.3), r.width() * 0.09, r.width() * 0.09);
}

} // namespace art
