// The help and rank panel (tabs and pages) and the result boxes that share its place.
#include "Painters.h"
#include "Style.h"

#include <QFontMetricsF>
#include <QPainterPath>

using namespace art;

namespace {

QPainterPath topRounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

void bulbIcon(QPainter& p, const QPointF& c, const QColor& col) {
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c + QPointF(0, -2), 5.5, 5.5);
    p.drawRect(QRectF(c.x() - 2.8, c.y() + 2, 5.6, 3.5));
    p.drawRect(QRectF(c.x() - 2.2, c.y() + 6.3, 4.4, 1.5));
}

void barsIcon(QPainter& p, const QPointF& c, const QColor& col) {
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawRect(QRectF(c.x() - 7, c.y(), 3.5, 7));
    p.drawRect(QRectF(c.x() - 1.75, c.y() - 5, 3.5, 12));
    p.drawRect(QRectF(c.x() + 3.5, c.y() - 2, 3.5, 9));
}

} // namespace

void paintHelpRankTitle(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    // Two tabs over the page; the click areas lie at 0-132 and 139-272 of the strip. Around them the strip is
    // transparent, so the panel's own frame shows. The strip's last row lies on the page's first (the page starts
    // at 34 of the strip): the tabs end above it, and half a pixel more, so that no scaled copy of the strip reaches
    // below the page's top left of the page, where nothing covers it.
    const QRectF tabs[2] = {QRectF(0.5, 2.5, 132, 32.5), QRectF(139.5, 2.5, 133, 32.5)};
    p.setClipRect(QRectF(0, 0, e.size.width(), 33.5));
    const char* keys[2] = {"tab.help", "tab.rank"};
    for (int i = 0; i < 2; ++i) {
        const bool lit = i == e.index;
        const QPainterPath path = topRounded(tabs[i], 10);
        p.setPen(QPen(lit ? color::blueDeep : QColor(0xB5, 0xC8, 0xE3), 1));
        p.setBrush(lit ? QBrush(vertical(tabs[i], color::blue, color::blueDeep))
                       : QBrush(vertical(tabs[i], QColor(0xEE, 0xF4, 0xFC), QColor(0xD8, 0xE5, 0xF6))));
        p.drawPath(path);
        const QColor ink = lit ? Qt::white : color::ink;
        const QPointF icon(tabs[i].left() + 24, tabs[i].center().y());
        if (i == 0)
            bulbIcon(p, icon, lit ? color::gold : color::ink);
        else
            barsIcon(p, icon, lit ? color::gold : color::ink);
        p.setFont(cjk(16, true));
        p.setPen(ink);
        p.drawText(QRectF(tabs[i].left() + 36, tabs[i].top(), 92, tabs[i].height()), Qt::AlignLeft | Qt::AlignVCenter,
                   src.text(QString::fromLatin1(keys[i])));
    }
}

namespace {

void helpPage(QPainter& p, const ArtSources& src) {
    const QFont f = cjk(15);
    p.setFont(f);
    qreal y = 6;
    for (int i = 1; i <= 3; ++i) {
        const QString text = src.text(QStringLiteral("help.%1").arg(i));
        const QRectF box(30, y, 452, 200);
        const QRectF used = p.boundingRect(box, Qt::TextWordWrap, text);
        p.setPen(Qt::NoPen);
        p.setBrush(color::blue);
        p.drawEllipse(QPointF(16, y + 10), 9, 9);
        p.setPen(Qt::white);
        p.setFont(sans(12, QFont::Bold));
        p.drawText(QRectF(7, y + 1, 18, 18), Qt::AlignCenter, QString::number(i));
        p.setFont(f);
        p.setPen(color::ink);
        p.drawText(box, Qt::TextWordWrap, text);
        y += used.height() + 6;
    }
}

void rankFrame(QPainter& p, qreal left, const QString& heading, const QColor& accent, const ArtSources& src) {
    // Rank rows lie at 56 + 22 i in the page: orders at left + 6, names at left + 27, yields right-aligned to
    // left + 228.
    const QRectF frame(left + 0.5, 0.5, 238, 164);
    p.setPen(QPen(accent.lighter(150), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 8, 8);
    p.save();
    p.setClipRect(QRectF(left, 0, 239, 27));
    p.setBrush(vertical(QRectF(left, 0, 239, 27), accent.lighter(112), accent));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(frame, 8, 8);
    p.restore();
    p.setFont(cjk(16, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(left, 0, 239, 27), Qt::AlignCenter, heading);

    for (int i = 0; i < 5; ++i) {
        if (i % 2 == 0)
            p.fillRect(QRectF(left + 2, 54 + 22 * i, 235, 22), QColor(accent.red(), accent.green(), accent.blue(), 18));
    }
    p.setFont(cjk(14, true));
    p.setPen(accent);
    p.drawText(QRectF(left + 27, 29, 100, 22), Qt::AlignLeft | Qt::AlignVCenter, src.text(QStringLiteral("rank.name")));
    p.drawText(QRectF(left + 128, 29, 100, 22), Qt::AlignRight | Qt::AlignVCenter,
               src.text(QStringLiteral("rank.yield")));
    p.setPen(QPen(accent.lighter(140), 1));
    p.drawLine(QPointF(left + 6, 52.5), QPointF(left + 232, 52.5));
}

} // namespace

void paintHelpRankPage(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    p.fillRect(QRectF(0, 0, 490, 165), color::paperWhite);
    if (e.index == 0) {
        helpPage(p, src);
        return;
    }
    rankFrame(p, 0, src.text(QStringLiteral("rank.win")), QColor(0xC0, 0x00, 0x00), src);
    rankFrame(p, 250, src.text(QStringLiteral("rank.lose")), QColor(0x16, 0x85, 0x61), src);
}

void paintResultBox(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    // The box covers the panel; its corners show the screen behind it.
    paintScreenBehind(p, QPointF(50, 492), src);

    const bool profit = e.index == 0;
    const QColor top = profit ? QColor(0xFF, 0x8A, 0x3D) : QColor(0x2F, 0xB5, 0x9A);
    const QColor bottom = profit ? QColor(0xC8, 0x1E, 0x1E) : QColor(0x16, 0x6E, 0x8C);
    const QRectF body(0.5, 0.5, 543, 223);
    p.setPen(QPen(bottom.darker(140), 1));
    p.setBrush(vertical(body, top, bottom));
    p.drawRoundedRect(body, 12, 12);

    // A light pattern in the border: coins for a win, ripples for a loss.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 55));
    for (int x = 12; x < 544; x += 24) {
        for (const qreal y : {8.0, 216.0}) {
            if (profit)
                p.drawEllipse(QPointF(x, y), 3, 3);
            else
                p.drawRoundedRect(QRectF(x - 5, y - 1.5, 10, 3), 1.5, 1.5);
        }
    }
    // The movie plays at 17, 16, 510 x 192; the frame around it is lit gold for a win, silver for a loss.
    const QRectF stage(17, 16, 510, 192);
    p.setPen(QPen(profit ? color::gold : QColor(0xD6, 0xE4, 0xEE), 2));
    p.setBrush(QColor(0x0B, 0x14, 0x2A));
    p.drawRoundedRect(stage.adjusted(-1, -1, 1, 1), 6, 6);

    const QString word = src.text(QStringLiteral("result.%1").arg(e.index));
    // The tag sits whole in the strip above the movie, 2 to 15, and at its left, where the result dialog leaves it
    // in sight.
    const QFont f = cjk(11, true);
    const QRectF badge(24, 2, 52, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(profit ? color::gold : QColor(0xD6, 0xE4, 0xEE));
    p.drawRoundedRect(badge, 7, 7);
    p.setFont(f);
    p.setPen(bottom.darker(130));
    p.drawText(badge, Qt::AlignCenter, word);
}
