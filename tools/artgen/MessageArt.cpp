// The assistant's messages: the risk and result prompts, the timed prompts and the red digits laid over them.
#include "Painters.h"
#include "Style.h"

#include <QPainterPath>

using namespace art;

namespace {

// Places of the controls laid over the messages, in each message picture's own pixels. The picture
// PromptText sits at 212, 34 in the prompt box and PromptText_WithBG at 210, 27.
constexpr qreal DigitsLeft = 245 - 212; // PAL(1); PAL(i) is 22 pixels further per digit
constexpr qreal DigitsTop = 68 - 34;
constexpr qreal DigitsRight = DigitsLeft + 6 * 22 + 27; // right edge of PAL(7)
constexpr qreal YieldLeft = 314 - 212;                  // Lbl_Yield
constexpr qreal ForceLeft = 244 - 212;                  // ForceSubAmount, 28 x 30
constexpr qreal ForceTop = 103 - 34;
constexpr qreal MaxAmountLeft = 411 - 210; // lbl_AddBailMaxAmount, 28 x 30
constexpr qreal MaxAmountTop = 32 - 27;
constexpr qreal ClickTimeLeft = 213 - 210; // lbl_AddBail_Button_ClickTime, 28 x 30
constexpr qreal ClickTimeTop = 104 - 27;
constexpr qreal DigitWidth = 28;

QColor messageRed(const PictureEntry& e) {
    return e.name.contains(QLatin1String("_HL_")) || e.name.endsWith(QLatin1String("_HL")) ? color::promptRedDark
                                                                                           : color::promptRed;
}

// One line of message text, its left edge at x and its middle at y.
void say(QPainter& p, qreal x, qreal midY, const QString& text, const QFont& f, const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(x, midY - 15, 400, 30), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

void paintPromptText(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    // Red text on the white of the balloon it lies in.
    p.fillRect(QRectF(0, 0, 252, 98), Qt::white);
    const QColor red = messageRed(e);
    const QFont f = cjk(19, true);
    const QRectF all(0, 0, 252, 98);
    switch (e.index) {
    case 0:
        lines(p, all, src.text(QStringLiteral("prompt.0")), f, red, Qt::AlignHCenter, 30);
        break;
    case 1: // the top-up button lies below, from y 70
        lines(p, QRectF(0, 2, 252, 66), src.text(QStringLiteral("prompt.1")), f, red, Qt::AlignHCenter, 29);
        break;
    case 2: { // the count of forced lots fills the gap before the last words
        lines(p, QRectF(0, 2, 252, 64), src.text(QStringLiteral("prompt.2.lead")), f, red, Qt::AlignHCenter, 29);
        say(p, ForceLeft + DigitWidth + 3, ForceTop + 15, src.text(QStringLiteral("prompt.2.tail")), f, red);
        break;
    }
    case 3:
    case 4: { // seven digit places in the middle line, the yield label after the last caption
        say(p, 12, 17, src.text(QStringLiteral("prompt.%1").arg(e.index)), f, red);
        say(p, DigitsRight + 4, DigitsTop + 15, src.text(QStringLiteral("prompt.unit")), f, red);
        const QString yield = src.text(QStringLiteral("prompt.yield"));
        say(p, YieldLeft - textWidth(f, yield) - 2, 83, yield, f, red);
        break;
    }
    default:
        lines(p, all, src.text(QStringLiteral("prompt.5")), f, red, Qt::AlignHCenter, 30);
        break;
    }
}

void paintPromptWithBG(QPainter& p, const PictureEntry& e, const ArtSources& src) {
    // A sheet of note paper: warm, with a folded corner.
    const QRectF sheet(1, 1, 250, 126);
    p.fillRect(QRectF(0, 0, 252, 128), Qt::white);
    p.setPen(QPen(QColor(0xE8, 0xC9, 0x7A), 1.2));
    p.setBrush(vertical(sheet, QColor(0xFF, 0xFB, 0xEA), QColor(0xFF, 0xF1, 0xCC)));
    p.drawRoundedRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    QPainterPath fold;
    fold.moveTo(251, 108);
    fold.lineTo(231, 127);
    fold.lineTo(231, 112);
    fold.quadTo(231, 108, 235, 108);
    fold.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEF, 0xD9, 0xA2));
    p.drawPath(fold);

    const QColor red = messageRed(e);
    const QFont f = cjk(19, true);
    if (e.index != 5) {
        lines(p, QRectF(0, 0, 252, 128), src.text(QStringLiteral("withbg.%1").arg(e.index)), f, red, Qt::AlignHCenter,
              31);
        return;
    }
    // "The game allows [1] top-up of margin, you have made [1], no more": the two digits complete the sentence.
    const QString a = src.text(QStringLiteral("withbg.5.a"));
    say(p, MaxAmountLeft - 2 - textWidth(f, a), MaxAmountTop + 15, a, f, red);
    say(p, MaxAmountLeft + DigitWidth, MaxAmountTop + 15, src.text(QStringLiteral("withbg.5.b")), f, red);
    const QString c = src.text(QStringLiteral("withbg.5.c"));
    say(p, (252 - textWidth(f, c)) / 2, 56, c, f, red);
    say(p, ClickTimeLeft + DigitWidth, ClickTimeTop + 15, src.text(QStringLiteral("withbg.5.d")), f, red);
}

void paintDigit(QPainter& p, const PictureEntry& e, const ArtSources&) {
    static const QString glyphs[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                     QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("-"), QStringLiteral("."),
                                     QStringLiteral("%")};
    const QString g = glyphs[qBound(0, e.index, 12)];
    const QFont f = sans(e.index == 12 ? 22 : 27, QFont::Bold);
    // Transparent around the glyph, so the digit reads on the balloon and on the note paper alike.
    outlined(p, QPointF((27 - textWidth(f, g)) / 2, e.index == 12 ? 24 : 26), g, f, messageRed(e), Qt::white, 2);
}
