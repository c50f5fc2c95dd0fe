// The risk gauge: a dial from green to red with the needle at one of thirteen equal steps.
#include "Painters.h"
#include "Style.h"
#include "assets/pictures/CaptionTable.h"

#include <QPainterPath>
#include <QtMath>

using namespace art;

void paintGauge(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    // GaugeBoard1 at 805, 42: the screen shows through the card's round corners and around its edge, so the box
    // itself never shows.
    paintScreenBehind(p, QPointF(805, 42), src);
    const QRectF card(1, 1, 164, 134);
    panel(p, card, 12, color::navy.lighter(115), color::navy, color::navyLine);

    const QString caption = src.text(QStringLiteral("gauge.caption"));
    p.setFont(cjk(15, true));
    p.setPen(QColor(0xCF, 0xE2, 0xFF));
    p.drawText(QRectF(0, 5, 166, 20), Qt::AlignCenter, caption);

    // The dial: green over the low steps (0-5), amber over the medium ones (6-9), red over the high ones (10-12).
    // The conical gradient runs counter-clockwise from the right-hand end of the arc.
    const QPointF c(83, 106);
    const qreal radius = 62;
    const QRectF arc(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    QConicalGradient dial(c, 0);
    const qreal redEnd = 37.5 / 360, amberEnd = 97.5 / 360, step = 0.002;
    dial.setColorAt(0.0, QColor(0xE0, 0x2A, 0x2A));
    dial.setColorAt(redEnd, QColor(0xF2, 0x5C, 0x2A));
    dial.setColorAt(redEnd + step, QColor(0xF7, 0xA2, 0x1B));
    dial.setColorAt(amberEnd, QColor(0xF5, 0xC5, 0x1B));
    dial.setColorAt(amberEnd + step, QColor(0x7C, 0xC6, 0x44));
    dial.setColorAt(0.5, QColor(0x1F, 0xAA, 0x55));
    dial.setColorAt(1.0, QColor(0x1F, 0xAA, 0x55));
    p.setPen(QPen(QBrush(dial), 12, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, 0, 180 * 16);
    // Thin gaps between the bands, halfway between the steps that change the badge.
    p.setPen(QPen(color::navy, 2));
    for (const qreal deg : {97.5, 37.5}) {
        const qreal a = qDegreesToRadians(deg);
        const QPointF dir(qCos(a), -qSin(a));
        p.drawLine(c + dir * (radius - 7), c + dir * (radius + 7));
    }
    // Tick marks at every step, just inside the arc.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    for (int i = 0; i <= 12; ++i) {
        const qreal a = qDegreesToRadians(180.0 - 15.0 * i);
        const QPointF dir(qCos(a), -qSin(a));
        p.drawLine(c + dir * 48, c + dir * 53);
    }

    // The needle: far left at step 0, far right at step 12, 15 degrees a step.
    const qreal a = qDegreesToRadians(180.0 - 15.0 * e.index);
    const QPointF dir(qCos(a), -qSin(a));
    const QPointF side(-dir.y(), dir.x());
    QPainterPath needle;
    needle.moveTo(c + dir * 56);
    needle.lineTo(c + side * 4.5);
    needle.lineTo(c - dir * 8);
    needle.lineTo(c - side * 4.5);
    needle.closeSubpath();
    p.setPen(QPen(QColor(0x1B, 0x2B, 0x45), 1));
    p.setBrush(QColor(0xF5, 0xF8, 0xFF));
    p.drawPath(needle);

    // The badge names the band.
    const QString key = pictures::GaugeBandKey(e.index);
    const QColor band = key == QLatin1String("gauge.low")      ? QColor(0x1E, 0xA8, 0x5A)
                        : key == QLatin1String("gauge.medium") ? QColor(0xF0, 0x9A, 0x12)
                                                               : QColor(0xE0, 0x30, 0x2C);
    const QString word = src.text(key);
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(vertical(QRectF(c.x() - 16, c.y() - 16, 32, 32), band.lighter(125), band));
    p.drawEllipse(c, 16, 16);
    p.setFont(cjk(17, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - 16, c.y() - 16, 32, 32), Qt::AlignCenter, word);
}
