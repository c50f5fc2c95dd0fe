// The tip bubble that coaches towards the start button, the pointing hand and the slogan ticker.
#include "Painters.h"
#include "Style.h"

#include <QPainterPath>

using namespace art;

namespace {

// Img_Button_CloseTip lies at 9615, 6015 twips and Img_Tip at 6540, 5895: 205, 8 pixels into the bubble, 16 x 16.
constexpr QRectF CloseBox(205, 8, 16, 16);

void bulb(QPainter& p, const QPointF& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(color::gold);
    p.drawEllipse(c, 6, 6);
    p.drawRect(QRectF(c.x() - 3, c.y() + 3, 6, 5));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(QRectF(c.x() - 3, c.y() + 8.5, 6, 1.5));
    p.setPen(QPen(color::gold, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-10, -2), c + QPointF(-8, -2));
    p.drawLine(c + QPointF(8, -2), c + QPointF(10, -2));
    p.drawLine(c + QPointF(0, -10), c + QPointF(0, -8.5));
}

} // namespace

void paintTip(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    // The bubble's tail points down to the hand beside the start button.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(2, 2, 227, 126), 14, 14);
    QPainterPath tail;
    tail.moveTo(150, 120);
    tail.quadTo(168, 134, 176, 150);
    tail.quadTo(180, 132, 190, 120);
    tail.closeSubpath();
    shape = shape.united(tail);

    bubble(p, shape, QColor(0, 0, 0, 45), QPen(color::blueDeep, 1.6));

    // Heading band.
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 0, 231, 32), vertical(QRectF(0, 0, 231, 32), color::blue, color::blueDeep));
    p.restore();
    p.setPen(QPen(color::blueDeep, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    bulb(p, QPointF(20, 16));
    p.setFont(cjk(16, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(34, 2, 160, 30), Qt::AlignLeft | Qt::AlignVCenter, src.text(QStringLiteral("tip.heading")));

    // Close box under its hotspot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(CloseBox, 4, 4);
    p.setPen(QPen(color::blueDeep, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(CloseBox.topLeft() + QPointF(4.5, 4.5), CloseBox.bottomRight() - QPointF(4.5, 4.5));
    p.drawLine(CloseBox.topRight() + QPointF(-4.5, 4.5), CloseBox.bottomLeft() + QPointF(4.5, -4.5));

    // The message; picture 1 of a pair only darkens the red, so swapping them makes the text blink.
    const bool idle = e.name.startsWith(QLatin1String("Img_AutoTip"));
    const QColor red = e.index == 0 ? QColor(0xF0, 0x1E, 0x1E) : QColor(0x8C, 0x0A, 0x0A);
    lines(p, QRectF(4, 34, 223, 90), src.text(idle ? QStringLiteral("tip.idle") : QStringLiteral("tip.notstarted")),
          cjk(19, true), red, Qt::AlignHCenter, 30);
}

void paintHand(QPainter& p, const PictureEntry&, const ArtSources& src) {
    src.drawSvg(p, QStringLiteral("hand.svg"), QRectF(0, 0, 53, 32));
}

void paintTicker(QPainter& p, const PictureEntry&, const ArtSources& src) {
    // The strip shares the frame's dark blue; only its left part carries the slogan, so it leaves the frame empty
    // before it jumps back.
    const QColor strip(0x0F, 0x2D, 0x5C);
    p.fillRect(QRectF(0, 0, 1090, 25), strip);
    const QString slogan = src.text(QStringLiteral("ticker"));
    const QFont f = cjk(16, true);
    p.setPen(Qt::NoPen);
    p.setBrush(color::gold);
    const auto star = [&](qreal x) {
        QPainterPath s;
        for (int i = 0; i < 10; ++i) {
            const qreal r = i % 2 ? 2.4 : 6;
            const qreal a = M_PI / 2 + i * M_PI / 5;
            const QPointF pt(x + r * std::cos(a), 12.5 - r * std::sin(a));
            i ? s.lineTo(pt) : s.moveTo(pt);
        }
        s.closeSubpath();
        p.drawPath(s);
    };
    star(14);
    p.setFont(f);
    p.setPen(QColor(0xFF, 0xE3, 0x9A));
    p.drawText(QRectF(26, 0, 560, 25), Qt::AlignLeft | Qt::AlignVCenter, slogan);
    star(30 + textWidth(f, slogan) + 10);
}
