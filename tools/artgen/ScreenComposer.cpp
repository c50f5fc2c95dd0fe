// Composing the trading screen from its pictures at the places of its controls.
#include "ScreenComposer.h"

#include "platform/pixels/Fonts.h"

#include <QPainter>

namespace {

using platform::FontSpec;

// Leaves its font and pen set on the painter, so code that draws lines after a call has to set its
// own pen first. The text hangs from the top edge of r; align only picks the horizontal side.
void label(QPainter& p, const QRectF& r, const QString& text, const FontSpec& spec, const QColor& c,
           Qt::Alignment align = Qt::AlignLeft) {
    p.setFont(platform::makeFont(spec));
    p.setPen(c);
    p.drawText(r, int(Qt::AlignTop | Qt::TextSingleLine | align), text);
}

// Same value as accountGreen in Style.h but a separate constant, so a change to one does not reach
// the other.
const QColor AccountGreen(0x11, 0x64, 0x15);

} // namespace

// A picture the library cannot supply is skipped without a message, so a wrong name or index shows
// up as a gap on the composed screen.
void ScreenComposer::drawPicture(QPainter& p, const QString& name, int index, qreal x, qreal y) const {
    if (const auto pic = library_.get(name, index))
        p.drawImage(QPointF(x, y), pic->image());
}

void ScreenComposer::drawScreenPicture(QPainter& p, const QString& name, qreal x, qreal y) const {
    if (const auto pic = screenPicture(name))
        p.drawImage(QPointF(x, y), pic->image());
}

void ScreenComposer::drawBase(QPainter& p, bool running) const {
    // The background goes first because everything else in this method is painted over it.
    drawScreenPicture(p, QStringLiteral("FrmMain_Background"), 0, 0);
    const FontSpec clock{QStringLiteral("Verdana"), 18, true, true};
    label(p, QRectF(633, 94, 60, 40), running ? QStringLiteral("2") : QStringLiteral("3"), clock,
          QColor(255, 255, 128));
    label(p, QRectF(673, 94, 60, 40), running ? QStringLiteral("35") : QStringLiteral("00"), clock,
          QColor(255, 255, 128));
    label(p, QRectF(635, 132, 90, 40), running ? QStringLiteral("5123") : QStringLiteral("5000"), clock,
          QColor(0x74, 0xFC, 0x52));
    // The bool picks the row: 0 holds the idle figures, 1 the running ones, and column i is drawn
    // at tops[i]. The running account adds up, 761640 + 274900 = 1036540, so change those three
    // figures together.
    const char* values[2][6] = {{"0", "0", "1000000", "1000000", "0", "0"},
                                {"2", "0", "761640", "1036540", "36900", "274900"}};
    const int tops[] = {233, 270, 306, 342, 377, 414};
    for (int i = 0; i < 6; ++i)
        label(p, QRectF(862, tops[i], 83, 18), QString::fromLatin1(values[running][i]),
              FontSpec{QStringLiteral("Verdana"), 12, true, true}, AccountGreen, Qt::AlignRight);
    // The chart box shows only during a game; between games the background's idle chart lies there.
    if (running)
        drawScreenPicture(p, QStringLiteral("Share_List_Grid"), 114, 199);
    drawPicture(p, QStringLiteral("MP"), running ? 7 : 0, 805, 42);
    // Round buttons: start only between games, stop only during one, exit only between games.
    drawPicture(p, QStringLiteral("Img_button_start_Res"), running ? 1 : 0, 614, 547);
    drawPicture(p, QStringLiteral("Img_button_stop_Res"), running ? 0 : 1, 614, 601);
    drawPicture(p, QStringLiteral("Img_button_exit_Res"), running ? 1 : 0, 614, 655);
    // The four tiles follow the stop button: picture 0 during a game, picture 1 between games, the
    // reverse of start and exit.
    const int tile = running ? 0 : 1;
    drawPicture(p, QStringLiteral("Img_button_buy_add_Res"), tile, 774, 501);
    drawPicture(p, QStringLiteral("Img_button_sale_sub_Res"), tile, 896, 501);
    drawPicture(p, QStringLiteral("Img_button_sale_add_Res"), tile, 774, 621);
    drawPicture(p, QStringLiteral("Img_button_buy_sub_Res"), tile, 896, 621);
    // The ticker strip part-way through its pass, clipped to its frame.
    p.save();
    // paintTicker makes the strip 1090 wide. Placed at 85 it would run to 1175 without the clip,
    // far past the frame's right edge at 598.
    p.setClipRect(QRectF(45, 726, 553, 25));
    // The strip's own colour, so the 40 pixels left free before the shifted strip blend in with
    // it.
    p.fillRect(QRectF(45, 726, 553, 25), QColor(0x0F, 0x2D, 0x5C));
    drawScreenPicture(p, QStringLiteral("Img_ScrollText"), 45 + 40, 726);
    p.restore();
}

void ScreenComposer::drawPromptBox(QPainter& p, const QPointF& o, int state) const {
    p.save();
    // Translating before clipping makes the clip and all positions below relative to the box's
    // corner. The final restore undoes both, so callers keep their own coordinates.
    p.translate(o);
    p.setClipRect(QRectF(0, 0, 544, 224));
    drawScreenPicture(p, QStringLiteral("PromptBox"), 0, 0);
    drawScreenPicture(p, QStringLiteral("Img_PromptBox_Ball"), 169, 10);
    // The messages come from two picture sets, each counted from 0: states 0 to 5 index the first
    // directly, later ones subtract 6, so state 11 takes picture 5 of the second.
    if (state < 6) {
        drawPicture(p, QStringLiteral("PromptText_Res"), state, 212, 34);
        if (state == 1)
            drawPicture(p, QStringLiteral("AddBail_general"), -1, 246, 104);
        // FSA is indexed by digit value, as the loop below shows, so this puts a 3 into the
        // message.
        if (state == 2)
            drawPicture(p, QStringLiteral("FSA"), 3, 244, 103);
        if (state == 3 || state == 4) {
            const QString digits = QStringLiteral("0012345");
            bool shown = false;
            for (int i = 1; i <= 7; ++i) {
                const int d = digits[i - 1].digitValue();
                // Stays true after the first non-zero digit, so leading zeros are dropped while
                // later zeros would still be drawn. Skipped digits keep their 22-pixel slots: in
                // 0012345 the 1 lands at 245 + 44 = 289 and the 5 at 377. A string of zeros would
                // draw nothing.
                shown = shown || d != 0;
                if (shown)
                    drawPicture(p, QStringLiteral("FSA"), d, 245 + 22 * (i - 1), 68);
            }
            label(p, QRectF(314, 99, 200, 40), state == 3 ? QStringLiteral("1.23%") : QStringLiteral("-1.24%"),
                  FontSpec{QStringLiteral("Arial Black"), 20.25}, QColor(192, 10, 10));
        }
    } else {
        drawPicture(p, QStringLiteral("PromptText_WithBG_Res"), state - 6, 210, 27);
        if (state == 11) {
            drawPicture(p, QStringLiteral("FSA"), 1, 411, 32);
            drawPicture(p, QStringLiteral("FSA"), 1, 213, 104);
        }
    }
    p.restore();
}

QImage ScreenComposer::tradingScreen() const {
    QImage image(1024, 768, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBase(p, true);
    // A sample price line drawn the way the game clock draws it: two pixels wide, pure red.
    p.setPen(QPen(Qt::red, 2));
    // The loop's formula at t = 0, so the first segment joins the curve without a jump. Each step
    // moves 3 pixels right, ending at x = 433.
    QPointF last(118, 321);
    for (int t = 1; t <= 105; ++t) {
        const QPointF next(114 + 4 + 3 * t, 199 + 122 - 30 * std::sin(t / 9.0) - t * 0.25);
        p.drawLine(last, next);
        last = next;
    }
    drawPromptBox(p, QPointF(50, 492), 3);
    return image;
}

QImage ScreenComposer::idleScreen() const {
    QImage image(1024, 768, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawBase(p, false);
    drawPicture(p, QStringLiteral("HelpRank_title"), 1, 51, 493);
    drawPicture(p, QStringLiteral("HelpRank_Res"), 1, 78, 527);
    const char* names[] = {"张三", "李四", "王小明", "匿名客户", "赵六"};
    const char* win[] = {"12.34%", "5.6%", "0.5%", "0.2%", "0.1%"};
    const char* lose[] = {"-20.5%", "-3.25%", "-0.5%", "-0.2%", "-0.1%"};
    const QColor winInk(192, 0, 0), loseInk(22, 133, 97);
    for (int i = 0; i < 5; ++i) {
        const FontSpec order{QStringLiteral("Arial"), 12, true};
        const FontSpec name{QStringLiteral("宋体"), 12};
        const FontSpec yield{QStringLiteral("Verdana"), 11.25, false, true};
        const QString n = QStringLiteral("%1.").arg(i + 1);
        label(p, QRectF(86, 583 + 22 * i, 20, 18), n, order, winInk);
        label(p, QRectF(107, 584 + 22 * i, 112, 16), QString::fromUtf8(names[i]), name, winInk);
        label(p, QRectF(242, 582 + 22 * i, 66, 18), QString::fromLatin1(win[i]), yield, winInk, Qt::AlignRight);
        label(p, QRectF(336, 583 + 22 * i, 20, 18), n, order, loseInk);
        // The losing side reads the same five names backwards, so row 0 pairs the first name on
        // the left with the last on the right.
        label(p, QRectF(357, 584 + 22 * i, 112, 16), QString::fromUtf8(names[4 - i]), name, loseInk);
        label(p, QRectF(494, 582 + 22 * i, 66, 18), QString::fromLatin1(lose[i]), yield, loseInk, Qt::AlignRight);
    }
    drawPicture(p, QStringLiteral("Img_Tip_Res"), 0, 436, 393);
    drawScreenPicture(p, QStringLiteral("Img_hand"), 553, 551);
    drawPicture(p, QStringLiteral("Img_cursor"), -1, 660, 300);
    drawPicture(p, QStringLiteral("Img_cursor_click"), -1, 700, 300);
    return image;
}

QImage ScreenComposer::promptGallery() const {
    const int columns = 3;
    const int states = 13 + 2; // thirteen messages, then the closed eyes and the open mouth
    // The row count is rounded up: (15 + 2) / 3 = 5 rows, giving an image of 1672 x 1180. The
    // pitch of 554 x 234 is the 544 x 224 box plus a gap of 10.
    QImage image(columns * 554 + 10, ((states + columns - 1) / columns) * 234 + 10, QImage::Format_ARGB32);
    image.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (int s = 0; s < states; ++s) {
        const QPointF o(10 + (s % columns) * 554, 10 + (s / columns) * 234);
        // Cells 13 and 14 are no message states; they reuse message 0 as the base for the face
        // pictures.
        drawPromptBox(p, o, s < 13 ? s : 0);
        // Drawn after the box so that it covers the face, with o added by hand because
        // drawPromptBox has already restored the painter.
        if (s == 13)
            drawScreenPicture(p, QStringLiteral("Girl_Eye"), o.x() + 83, o.y() + 82);
        if (s == 14)
            drawScreenPicture(p, QStringLiteral("Girl_Mouth"), o.x() + 90, o.y() + 113);
    }
    return image;
}
