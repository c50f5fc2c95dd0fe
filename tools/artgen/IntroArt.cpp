// The logo picture of the first screen and the welcome picture of the second.
#include "Painters.h"
#include "Style.h"

#include <QPainterPath>

using namespace art;

namespace {

// Greedy line breaking for Chinese text; closing punctuation never starts a line.
QStringList wrap(const QString& text, const QFont& f, qreal width) {
    static const QString closing = QStringLiteral("，。！？、；：”）");
    QStringList out;
    QString line;
    for (const QChar ch : text) {
        const QString next = line + ch;
        if (!line.isEmpty() && textWidth(f, next) > width && !closing.contains(ch)) {
            out << line;
            line = ch;
        } else {
            line = next;
        }
    }
    if (!line.isEmpty())
        out << line;
    return out;
}

} // namespace

void paintLogo(QPainter& p, const PictureEntry&, const ArtSources& src) {
    p.fillRect(QRectF(0, 0, 842, 398), Qt::white);
    // Rows 0-302: the title artwork and the subtitle.
    const QString brand = src.text(QStringLiteral("title.brand"));
    const QFont big = sans(112, QFont::Bold);
    const qreal brandWidth = textWidth(big, brand);
    const qreal left = (842 - (130 + 28 + brandWidth)) / 2;
    emblem(p, QRectF(left, 58, 130, 130));
    QLinearGradient ink(QPointF(0, 80), QPointF(0, 180));
    ink.setColorAt(0, QColor(0x2F, 0x86, 0xEB));
    ink.setColorAt(1, QColor(0x12, 0x3A, 0x7A));
    outlined(p, QPointF(left + 158, 166), brand, big, ink, QColor(0xDD, 0xEB, 0xFF), 6);
    const QString subtitle = src.text(QStringLiteral("logo.subtitle"));
    const QFont sub = cjk(28, true);
    p.setFont(sub);
    p.setPen(color::ink);
    p.drawText(QRectF(0, 222, 842, 44), Qt::AlignCenter, subtitle);
    p.fillRect(QRectF(221, 282, 400, 2), QColor(0xE3, 0xEC, 0xF8));

    // Rows 303-397: the makers' line in large gold characters.
    const QString provider = src.text(QStringLiteral("logo.provider"));
    const QFont gold = cjk(54, true);
    QLinearGradient shine(QPointF(0, 318), QPointF(0, 382));
    shine.setColorAt(0, QColor(0xFF, 0xE0, 0x7A));
    shine.setColorAt(0.5, color::gold);
    shine.setColorAt(1, QColor(0xB8, 0x74, 0x08));
    outlined(p, QPointF((842 - textWidth(gold, provider)) / 2, 372), provider, gold, shine, QColor(0x8A, 0x55, 0x00),
             2.5);
}

void paintWelcome(QPainter& p, const PictureEntry&, const ArtSources& src) {
    p.fillRect(QRectF(0, 0, 800, 768), Qt::white);
    const QColor fill(0x12, 0x3A, 0x7A);
    const QColor halo(0xB9, 0xD6, 0xFF);
    struct Line {
        QString text;
        QFont font;
        qreal x;
        qreal advance;
    };
    QList<Line> layout;
    const QFont heading = cjk(38, true);
    layout.append({src.text(QStringLiteral("welcome.1")), heading, -1, 72});
    const QFont body = cjk(28, true);
    for (int i = 2; i <= 4; ++i) {
        // Paragraphs open with a two-character indent, as Chinese prose does.
        const QString indent = QStringLiteral("\u3000\u3000");
        const QStringList rows = wrap(indent + src.text(QStringLiteral("welcome.%1").arg(i)), body, 744);
        for (int r = 0; r < rows.size(); ++r)
            layout.append({rows[r], body, 28, r + 1 == rows.size() ? 66.0 : 46.0});
    }
    qreal height = 0;
    for (const Line& l : layout)
        height += l.advance;
    // The box that shows this picture is 615 rows high: the text block sits in its middle.
    qreal y = (615 - height) / 2 + 40;
    for (const Line& l : layout) {
        const qreal x = l.x < 0 ? (800 - textWidth(l.font, l.text)) / 2 : l.x;
        outlined(p, QPointF(x, y), l.text, l.font, fill, halo, 6);
        y += l.advance;
    }
}
