// The trading screen's background with all its fixed texts, and the chart's grid.
#include "Painters.h"
#include "Style.h"

#include <QPainterPath>

using namespace art;

namespace {

// Where the chart box Share_List lies, and its grid inside it: every 30 s across, every 250 points down.
constexpr QPointF Chart(114, 199);
// Offsets from the chart box's left edge: 90 pixels per 30 s, so 3 pixels a second. The last line
// at 544 leaves 4 pixels free in the 549 wide box, as on the left.
constexpr int GridX[] = {4, 94, 184, 274, 364, 454, 544};
// Offsets from the top, 59 pixels per 250 points. chartFrame pairs both arrays with its labels by
// position, so a changed count or order must be matched there.
constexpr int GridY[] = {4, 63, 122, 181, 240};

// Callers pass the horizontal alignment; the vertical centring is added here. The font and pen
// stay changed on the painter afterwards.
void caption(QPainter& p, const QRectF& box, Qt::Alignment align, const QString& text, const QFont& f,
             const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, int(align | Qt::AlignVCenter), text);
}

// Covers the whole screen with opaque colour, so it has to run before every other part.
void backdrop(QPainter& p) {
    p.fillRect(QRectF(0, 0, 1024, 768), vertical(QRectF(0, 0, 1024, 768), QColor(0x0C, 0x22, 0x46), color::night));
    QRadialGradient glow(QPointF(180, 40), 420);
    // Both stops share one colour and differ in alpha, so the glow fades to nothing at 420 pixels
    // and adds nothing beyond.
    glow.setColorAt(0, QColor(0x2F, 0x86, 0xEB, 70));
    glow.setColorAt(1, QColor(0x2F, 0x86, 0xEB, 0));
    p.fillRect(QRectF(0, 0, 1024, 768), glow);
    // Faint diagonal streaks give the dark field some depth.
    p.setPen(QPen(QColor(255, 255, 255, 7), 18));
    // Each streak leans 500 pixels to the right on its way up, so starting at -400 lets the first
    // ones still cross the upper left corner.
    for (int x = -400; x < 1100; x += 90)
        p.drawLine(QPointF(x, 768), QPointF(x + 500, 0));
}

void titleArea(QPainter& p, const ArtSources& src) {
    emblem(p, QRectF(24, 16, 56, 56));
    const QFont brand = sans(42, QFont::Bold);
    // The gradient is placed in screen coordinates, not relative to the text: moving the brand up
    // or down means moving these two points too.
    QLinearGradient shine(QPointF(0, 22), QPointF(0, 62));
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, QColor(0xBF, 0xDB, 0xFF));
    outlined(p, QPointF(92, 58), src.text(QStringLiteral("title.brand")), brand, shine, QColor(0x0A, 0x1A, 0x33), 3);
    caption(p, QRectF(94, 62, 300, 26), Qt::AlignLeft, src.text(QStringLiteral("title.subtitle")), cjk(19, true),
            color::gold);
    const QString tagline = src.text(QStringLiteral("title.tagline"));
    const QFont f = cjk(16);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(255, 255, 255, 18));
    // The pill grows with the tagline. The text starts at 38, 13.5 pixels inside the left edge,
    // and the extra 28 leaves 14.5 after its end.
    p.drawRoundedRect(QRectF(24.5, 110.5, textWidth(f, tagline) + 28, 30), 15, 15);
    caption(p, QRectF(38, 110, 460, 30), Qt::AlignLeft, tagline, f, QColor(0xB4, 0xCE, 0xF2));
}

void windowGlyphs(QPainter& p) {
    // button_WinMin at 935, 5 and button_WinClose at 981, 5 lie over these; the screen is always full, so it draws
    // no maximise box.
    const qreal xs[] = {935, 981};
    for (int i = 0; i < 2; ++i) {
        // The half-pixel offset puts the one-pixel outline on pixel centres, so at 1x it stays
        // sharp under antialiasing.
        const QRectF r(xs[i] + 0.5, 5.5, 19, 19);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.setBrush(i == 1 ? QColor(0xE5, 0x39, 0x35, 200) : QColor(255, 255, 255, 25));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF c = r.center();
        if (i == 0)
            p.drawLine(c + QPointF(-5, 4), c + QPointF(5, 4));
        else {
            p.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
            p.drawLine(c + QPointF(4.5, -4.5), c + QPointF(-4.5, 4.5));
        }
    }
}

// The digits are not drawn here, so the captions have to leave their places free.
void clockPanel(QPainter& p, const ArtSources& src) {
    // Lbl_LeaveTime_mm at 633, 94, Lbl_LeaveTime_ss at 673, 94 and Lbl_Futures_Price at 635, 132, each a line of
    // 24-pixel digits: the captions sit beside them on the same middle line.
    panel(p, QRectF(512, 84, 230, 84), 12, color::navy.lighter(112), color::navy, color::navyLine);
    const QFont f = cjk(17, true);
    const QColor c(0xCF, 0xE2, 0xFF);
    // Right-aligned to end at 628, 5 pixels before the minutes; the index caption below likewise
    // ends at 630, 5 before its value at 635.
    caption(p, QRectF(520, 94, 108, 29), Qt::AlignRight, src.text(QStringLiteral("screen.time")), f, c);
    // Fills the 20 pixels from 653 to 673, where the seconds label begins.
    caption(p, QRectF(653, 94, 20, 29), Qt::AlignLeft, src.text(QStringLiteral("screen.minutes")), f, c);
    caption(p, QRectF(711, 94, 24, 29), Qt::AlignLeft, src.text(QStringLiteral("screen.seconds")), f, c);
    caption(p, QRectF(520, 132, 110, 29), Qt::AlignRight, src.text(QStringLiteral("screen.index")), f, c);
    caption(p, QRectF(711, 132, 24, 29), Qt::AlignLeft, src.text(QStringLiteral("screen.points")), f, c);
}

// The plot a game draws its line on: black with a green grid, its corner at `origin`.
void plot(QPainter& p, const QPointF& origin) {
    p.fillRect(QRectF(origin, QSizeF(549, 245)), Qt::black);
    const QColor grid(0, 100, 0);
    for (const int x : GridX)
        p.fillRect(QRectF(origin.x() + x, origin.y(), 1, 245), grid);
    for (const int y : GridY)
        p.fillRect(QRectF(origin.x(), origin.y() + y, 549, 1), grid);
}

// What the chart's place shows while no game runs (the chart box is hidden then): the same plot, waiting, with an
// invitation to start.
void idleChart(QPainter& p, const ArtSources& src) {
    const QRectF well(Chart, QSizeF(549, 245));
    plot(p, Chart);
    const QRectF plate(well.center().x() - 170, well.center().y() - 42, 340, 84);
    p.setPen(QPen(QColor(0xF4, 0xB6, 0x3F, 120), 1));
    p.setBrush(QColor(0x0A, 0x1A, 0x33, 200));
    p.drawRoundedRect(plate, 14, 14);
    caption(p, QRectF(plate.left(), plate.top() + 8, plate.width(), 34), Qt::AlignHCenter,
            src.text(QStringLiteral("chart.idle.title")), cjk(24, true), color::gold);
    caption(p, QRectF(plate.left(), plate.top() + 44, plate.width(), 28), Qt::AlignHCenter,
            src.text(QStringLiteral("chart.idle.hint")), cjk(15), QColor(0xCF, 0xE2, 0xFF));
}

// Works from the outside in: panel, black well, idle contents, then the axis labels in the margin
// around the well.
void chartFrame(QPainter& p, const ArtSources& src) {
    panel(p, QRectF(56, 172, 664, 304), 14, color::navy.lighter(112), color::navy, color::navyLine);
    caption(p, QRectF(72, 175, 300, 22), Qt::AlignLeft, src.text(QStringLiteral("screen.chart")), cjk(15, true),
            QColor(0xCF, 0xE2, 0xFF));
    p.setPen(QPen(color::navyLine.lighter(150), 1));
    p.setBrush(Qt::black);
    // The outline runs 1.5 pixels outside the chart box on all sides, so the border stays clear of
    // the 549 x 245 pixels the chart takes.
    p.drawRect(QRectF(Chart.x() - 1.5, Chart.y() - 1.5, 552, 248));
    idleChart(p, src);

    const QFont f = sans(11, QFont::Bold);
    const QColor c(0xA9, 0xC4, 0xEA);
    const char* prices[] = {"5500", "5250", "5000", "4750", "4500"};
    // Prices run downwards from the highest, in step with GridY. Each 16-pixel box is centred on
    // its grid line: the first line is at 199 + 4 = 203, its label from 195 to 211.
    for (int i = 0; i < 5; ++i) {
        const qreal y = Chart.y() + GridY[i];
        // Ends at 108, 6 pixels before the chart; the right-hand copy starts 6 pixels after it.
        caption(p, QRectF(60, y - 8, 48, 16), Qt::AlignRight, QString::fromLatin1(prices[i]), f, c);
        caption(p, QRectF(Chart.x() + 549 + 6, y - 8, 48, 16), Qt::AlignLeft, QString::fromLatin1(prices[i]), f, c);
    }
    const char* times[] = {"00:00", "00:30", "01:00", "01:30", "02:00", "02:30", "03:00"};
    for (int i = 0; i < 7; ++i) {
        const qreal x = Chart.x() + GridX[i];
        caption(p, QRectF(x - 24, Chart.y() + 245 + 5, 48, 16), Qt::AlignHCenter, QString::fromLatin1(times[i]), f, c);
    }
}

void accountPanel(QPainter& p, const ArtSources& src) {
    // The six account labels: x 862 to 945, 18 high, at these tops.
    const int tops[] = {233, 270, 306, 342, 377, 414};
    // Text keys in the order of the tops above; the unit choice below also depends on this order.
    const char* rows[] = {"screen.long",   "screen.short", "screen.usable",
                          "screen.equity", "screen.float", "screen.margin"};
    const QRectF card(772, 190, 236, 256);
    panel(p, card, 14, Qt::white, QColor(0xE4, 0xEE, 0xFB), color::navyLine);
    p.save();
    // Drawing the full card outline under a 30-pixel clip gives a header with round upper corners
    // and a straight lower edge.
    p.setClipRect(QRectF(card.left(), card.top(), card.width(), 30));
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(QRectF(card.topLeft(), QSizeF(card.width(), 30)), color::blue, color::blueDeep));
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    // Lifts the clip; otherwise the six rows below the header would be cut away.
    p.restore();
    caption(p, QRectF(card.left(), card.top(), card.width(), 30), Qt::AlignHCenter,
            src.text(QStringLiteral("screen.account")), cjk(17, true), Qt::white);
    const QFont f = cjk(15, true);
    for (int i = 0; i < 6; ++i) {
        // Surrounds the value label with a small margin: for the top at 233 the field runs from
        // 229.5 to 253.5 around a label from 233 to 251.
        const QRectF field(858.5, tops[i] - 3.5, 91, 24);
        p.setPen(QPen(QColor(0xC4, 0xD5, 0xEC), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(field, 5, 5);
        caption(p, QRectF(776, tops[i] - 3, 78, 24), Qt::AlignRight, src.text(QString::fromLatin1(rows[i])), f,
                color::ink);
        // The first two rows, long and short, count lots; the other four are amounts in yuan.
        const QString unit = src.text(i < 2 ? QStringLiteral("screen.lots") : QStringLiteral("screen.yuan"));
        caption(p, QRectF(952, tops[i] - 3, 24, 24), Qt::AlignLeft, unit, f, color::ink);
    }
}

void promptArea(QPainter& p) {
    // The help and rank panel at 50, 492: the tabs and the page (78, 527) lie on this light card; the prompt box
    // and the result boxes cover it with the same outline.
    const QRectF card(50, 492, 544, 224);
    // The shadow goes down first so that the card covers its inner part.
    shadow(p, card, 12, 4, 70);
    p.setPen(QPen(color::blue, 2));
    p.setBrush(color::paperWhite);
    // Inset by half the pen width, so the two-pixel outline stays within the card's 544 x 224;
    // radius 11 plus that half gives the outer 12.
    p.drawRoundedRect(card.adjusted(1, 1, -1, -1), 11, 11);
}

void controlDeck(QPainter& p) {
    // Behind the three round buttons (614, 547 to 694) and the four trade tiles (774 to 996, 501 to 721).
    panel(p, QRectF(604, 488, 404, 240), 16, color::navy.lighter(106), color::navy, color::navyLine);
    p.setPen(QPen(color::navyLine, 1));
    // Stops 12 pixels short of the panel's upper and lower edges.
    p.drawLine(QPointF(753.5, 500), QPointF(753.5, 716));
}

void tickerFrame(QPainter& p) {
    // Pic_ScrollText, 45, 726, 553 x 25, fills the inside.
    p.setPen(QPen(color::gold.darker(120), 1.5));
    p.setBrush(QColor(0x0F, 0x2D, 0x5C));
    // Leaves 3.5 pixels of frame above and below the ticker, which covers rows 726 to 751.
    p.drawRoundedRect(QRectF(41.5, 722.5, 561, 32), 8, 8);
}

} // namespace

// The order is the stacking order: the opaque backdrop first, then the parts over it. Pictures
// that call paintScreenBehind show this drawing too, so a change here alters them as well.
void paintMainBackground(QPainter& p, const PictureEntry&, const ArtSources& src) {
    backdrop(p);
    titleArea(p, src);
    windowGlyphs(p);
    clockPanel(p, src);
    chartFrame(p, src);
    accountPanel(p, src);
    promptArea(p);
    controlDeck(p);
    tickerFrame(p);
}

// Repaints the whole screen shifted so that the screen point `place` lands on the picture's
// origin; for the gauge, 805, 42 becomes 0, 0. What falls outside the image is cut off. Call it
// before the picture's own drawing, since the backdrop covers everything.
void paintScreenBehind(QPainter& p, const QPointF& place, const ArtSources& src) {
    // Undoes the shift and also the pens, brushes and fonts the parts leave set.
    p.save();
    p.translate(-place);
    // The entry just satisfies the painter signature; paintMainBackground reads none of it.
    paintMainBackground(p, PictureEntry{false, QStringLiteral("FrmMain_Background"), -1, QSize(1024, 768), {}}, src);
    p.restore();
}

void paintChartGrid(QPainter& p, const PictureEntry&, const ArtSources&) {
    plot(p, QPointF());
}
