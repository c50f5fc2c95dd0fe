// Cursors, the round buttons, the trade tiles and the margin top-up button.
#include "Painters.h"
#include "Style.h"

#include <QPainterPath>

using namespace art;

// Paints the controls at fixed coordinates, choosing shape and colours from parts of the entry's
// name. Cursors come from SVG files; the buttons and tiles are built in layers, from shadow, body
// and gloss to glyph and caption, and this order matters because each layer covers the one before.
// Captions are fetched from ArtSources by key. Pen and brush carry over from step to step, so a
// new step has to set the ones it needs.
void paintCursor(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    const bool pressed = e.name.endsWith(QLatin1String("_click"));
    src.drawSvg(p, pressed ? QStringLiteral("cursor_click.svg") : QStringLiteral("cursor_rest.svg"),
                QRectF(0, 0, 32, 32));
}

namespace {

// The white fades from alpha 110 at the top edge to 0 at the middle of `r`, so the lower half
// keeps its colour. The radius shrinks by 2 to follow the inset at the sides. The painter is left
// without a pen and with the gradient as its brush.
void gloss(QPainter& p, const QRectF& r, qreal radius) {
    QLinearGradient g(r.topLeft(), QPointF(r.left(), r.center().y()));
    g.setColorAt(0, QColor(255, 255, 255, 110));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + 1.5, r.width() - 4, r.height() / 2), radius - 2, radius - 2);
}

} // namespace

void paintRoundButton(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    struct Look {
        const char* key;
        QColor top, bottom, edge;
    };
    // The names are tested in order, and one with neither "start" nor "stop" gets the exit look.
    // The glyph below repeats the same tests, so a new kind of button needs a case in both places.
    const Look look = e.name.contains(QLatin1String("start"))
                          ? Look{"button.start", {0x4A, 0xD3, 0x8A}, {0x17, 0x9A, 0x54}, {0x0F, 0x6E, 0x3B}}
                      : e.name.contains(QLatin1String("stop"))
                          ? Look{"button.stop", {0xFF, 0xB6, 0x4A}, {0xEB, 0x7A, 0x12}, {0xB0, 0x56, 0x05}}
                          : Look{"button.exit", {0x5E, 0xA2, 0xF7}, {0x22, 0x62, 0xC8}, {0x15, 0x45, 0x94}};
    const QRectF body(1, 1, 117, 36);
    shadow(p, body, 18, 2, 70);
    p.setPen(QPen(look.edge, 1));
    p.setBrush(vertical(body, look.top, look.bottom));
    // The inset of half a unit keeps the outline of width 1 inside the body, as a pen paints half
    // its width on either side of the path.
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
    gloss(p, body, 18);

    // The round glyph at the left: start plays, stop halts, exit switches off.
    const QPointF c(19.5, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c, 12.5, 12.5);
    p.setBrush(look.bottom);
    if (e.name.contains(QLatin1String("start"))) {
        QPainterPath tri;
        // The corners reach from 3.5 left to 6.5 right of the centre, but their average lies only
        // about 0.17 left of it, so the triangle looks centred in the disc.
        tri.moveTo(c + QPointF(-3.5, -6.5));
        tri.lineTo(c + QPointF(6.5, 0));
        tri.lineTo(c + QPointF(-3.5, 6.5));
        tri.closeSubpath();
        p.drawPath(tri);
    } else if (e.name.contains(QLatin1String("stop"))) {
        p.drawRoundedRect(QRectF(c.x() - 5.5, c.y() - 5.5, 11, 11), 2, 2);
    } else {
        p.setPen(QPen(look.bottom, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 6.5, c.y() - 6, 13, 13), 120 * 16, -240 * 16);
        p.drawLine(c + QPointF(0, -7.5), c + QPointF(0, -0.5));
    }

    const QString caption = src.text(QString::fromLatin1(look.key));
    const QFont f = cjk(19, true);
    // Centres the caption in the 78 units from x 38 to 116, clear of the disc, which ends at 32. A
    // text 58 wide starts at 38 + 20 / 2 = 48.
    outlined(p, QPointF(38 + (78 - textWidth(f, caption)) / 2, 26), caption, f, Qt::white, look.edge.darker(110), 2.2);
}

void paintTradeTile(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    const bool buy = e.name.contains(QLatin1String("_buy_"));
    const bool open = e.name.endsWith(QLatin1String("_add_Res"));
    // Cuts 11 characters of prefix and 4 of suffix: a name such as Img_button_buy_add_Res has 22
    // characters, so 7 remain and the key is tile.buy_add.
    const QString key = QStringLiteral("tile.") + e.name.mid(11, e.name.size() - 15); // Img_button_<x>_Res
    // Buying is red and selling green, as on Chinese quote boards; closing tiles are a shade deeper.
    QColor top = buy ? QColor(0xFF, 0x6F, 0x61) : QColor(0x3E, 0xCB, 0x80);
    QColor bottom = buy ? QColor(0xD3, 0x2A, 0x2A) : QColor(0x14, 0x8A, 0x48);
    if (!open) {
        // darker(112) divides the brightness by 1.12 and darker(118) by 1.18, so the foot deepens
        // more than the top. The border, the sign and the caption's edge derive from `bottom` and
        // follow it.
        top = top.darker(112);
        bottom = bottom.darker(118);
    }
    const QRectF body(2, 2, 96, 95);
    shadow(p, body, 16, 2, 80);
    p.setPen(QPen(bottom.darker(130), 1));
    p.setBrush(vertical(body, top, bottom));
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    gloss(p, body, 16);

    // The chart glyph: a little screen with the price line and an arrow for the direction of the order.
    const QRectF screen(20, 12, 60, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(screen, 8, 8);
    const bool rising = buy; // the arrow shows the side of the order: buying up, selling down
    QPainterPath line;
    // y grows downwards, so a rising line runs from 47 to 22.
    const qreal y0 = rising ? 47 : 22, y1 = rising ? 22 : 47;
    line.moveTo(27, y0);
    // When buying, the two middle points lie at 35.75 and 39.5: the line climbs, falls back a
    // little and then climbs to 22. Selling mirrors this.
    line.lineTo(39, y0 + (y1 - y0) * 0.45);
    line.lineTo(47, y0 + (y1 - y0) * 0.3);
    line.lineTo(62, y1);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    QPainterPath head;
    // Mirrors the arrowhead about the end of the line: its third corner lies 7 above it when
    // buying, at y 15, and 7 below it when selling, at y 54.
    const qreal dir = rising ? -1 : 1;
    head.moveTo(71, y1 + dir * -1);
    head.lineTo(59, y1 + dir * -5 + dir * 1);
    head.lineTo(63, y1 + dir * 7);
    head.closeSubpath();
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(head);
    // Opening adds a lot, closing takes one away.
    p.setBrush(QColor(255, 255, 255));
    // The white pen of the arrowhead is still set and would widen the disc beyond its radius of 7.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(30, 22), 7, 7);
    p.setPen(QPen(bottom, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The bar alone is the minus of a closing tile; an opening tile adds the upright stroke that
    // makes it a plus.
    p.drawLine(QPointF(26.5, 22), QPointF(33.5, 22));
    if (open)
        p.drawLine(QPointF(30, 18.5), QPointF(30, 25.5));

    const QString caption = src.text(key);
    const QFont f = cjk(18, true);
    // x 50 is the middle of the body, which spans 2 to 98, so a caption 36 wide starts at 32.
    outlined(p, QPointF(50 - textWidth(f, caption) / 2, 83), caption, f, Qt::white, bottom.darker(140), 2.4);
}

void paintAddBail(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    // Only this exact name gets the brighter colours and the sparkles; any other name gives the
    // resting button.
    const bool bright = e.name == QLatin1String("AddBail_highlight");
    const QRectF body(1, 1, 178, 35);
    const QColor top = bright ? QColor(0xFF, 0xF1, 0x9C) : QColor(0xFF, 0xD8, 0x66);
    const QColor bottom = bright ? QColor(0xFF, 0xC4, 0x3A) : QColor(0xF0, 0xA1, 0x1A);
    shadow(p, body, 17.5, 2, 70);
    p.setPen(QPen(color::goldDeep.darker(115), 1));
    p.setBrush(vertical(body, top, bottom));
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 17.5, 17.5);
    gloss(p, body, 17.5);

    // A coin with a plus: money goes in.
    const QPointF c(21, 18.5);
    // gloss has switched the pen off, so the coin's rim needs a new one.
    p.setPen(QPen(QColor(0xA8, 0x64, 0x00), 1.4));
    p.setBrush(vertical(QRectF(c.x() - 12, c.y() - 12, 24, 24), QColor(0xFF, 0xE9, 0x8A), QColor(0xE8, 0x9B, 0x10)));
    p.drawEllipse(c, 12, 12);
    p.setPen(QPen(QColor(0x8A, 0x4E, 0x00), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-5.5, 0), c + QPointF(5.5, 0));
    p.drawLine(c + QPointF(0, -5.5), c + QPointF(0, 5.5));

    const QString caption = src.text(QStringLiteral("addbail"));
    const QFont f = cjk(19, true);
    p.setFont(f);
    p.setPen(QColor(0x6A, 0x33, 0x00));
    // The box starts at x 38, right of the coin, which reaches to 33, and the caption is centred
    // in what is left of the button.
    p.drawText(QRectF(38, 0, 136, 37), Qt::AlignCenter, caption);

    if (bright) { // the glitter: a few four-pointed sparkles
        const QPointF sparks[] = {{52, 8}, {118, 30}, {160, 9}, {88, 6}};
        const qreal sizes[] = {5, 4, 5.5, 3};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The count must match both arrays, since each spark takes its size from the same index.
        for (int i = 0; i < 4; ++i) {
            const QPointF s = sparks[i];
            const qreal r = sizes[i];
            QPainterPath star;
            // Each side curves in towards the centre, its control point, which gives the thin
            // points. The first star, at 52, 8 with radius 5, has its tips at 52, 3 and 57, 8 and
            // 52, 13 and 47, 8.
            star.moveTo(s + QPointF(0, -r));
            star.quadTo(s, s + QPointF(r, 0));
            star.quadTo(s, s + QPointF(0, r));
            star.quadTo(s, s + QPointF(-r, 0));
            star.quadTo(s, s + QPointF(0, -r));
            p.drawPath(star);
        }
    }
}
