// Numbers set from the font's advances look exactly as the toolkit draws them.
#include "platform/pixels/FigureText.h"
#include "platform/pixels/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

using namespace platform;

// Draws the same number twice, once with QPainter::drawText and once through setFigures and
// drawFigures, and demands identical images. setFigures measures a text and returns no value for
// one it does not take; its result is then passed to drawFigures with the same rectangle and
// flags. The other test lists texts that have to be declined.
class TstFigureText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsAsTheToolkit_data();
    void drawsAsTheToolkit();
    void leavesOtherTextToTheToolkit();
};

void TstFigureText::drawsAsTheToolkit_data() {
    QTest::addColumn<FontSpec>("spec");
    QTest::addColumn<double>("scale");
    QTest::newRow("clock, 1024 x 768") << FontSpec{QStringLiteral("Arial Black"), 15, true, true} << 1.0;
    // The scale comes from the heights: 1080 / 768 = 1.40625, and likewise 1440 / 768 = 1.875
    // below.
    QTest::newRow("clock, 1920 x 1080") << FontSpec{QStringLiteral("Arial Black"), 15, true, true} << 1.40625;
    QTest::newRow("account, 1024 x 768") << FontSpec{QStringLiteral("Verdana"), 10, true, true} << 1.0;
    QTest::newRow("account, 1920 x 1080") << FontSpec{QStringLiteral("Verdana"), 10, true, true} << 1.40625;
    QTest::newRow("plain, 2560 x 1440") << FontSpec{QStringLiteral("Arial"), 9, false, false} << 1.875;
}

void TstFigureText::drawsAsTheToolkit() {
    QFETCH(FontSpec, spec);
    QFETCH(double, scale);
    const QFont font = makeFont(spec);
    // Away from whole pixels, as labels in a window drawn from a corner other than the design's.
    const QTransform toDevice = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(-7.0, -3.0);
    // The scale applies before the shift, so at 1.40625 the left edge falls on 13.3 * 1.40625 - 7,
    // about 11.7 device pixels.
    const QRectF rect(13.3, 5.6, 150.7, 30);
    // On white, in the painter's transform, pen and font, as a label is drawn.
    const auto drawn = [&](const auto& draw) {
        QImage image(400, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setTransform(toDevice);
        p.setPen(QColor(0x00, 0x80, 0x00));
        p.setFont(font);
        draw(p);
        p.end();
        return image;
    };
    for (const QString& text : {QStringLiteral("0"), QStringLiteral("4898"), QStringLiteral("1000000"),
                                QStringLiteral("-12345"), QStringLiteral("+314")}) {
        const std::optional<Figures> figures = setFigures(font, text);
        QVERIFY2(figures, qPrintable(text));
        QCOMPARE(figures->width, QFontMetricsF(font).horizontalAdvance(text));
        // Right and centred text is placed by its width, so an error in the measured width would
        // move the digits there even where left-aligned ones match.
        for (const int alignment : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
            const int flags = Qt::AlignTop | Qt::TextSingleLine | alignment;
            const QImage byToolkit = drawn([&](QPainter& p) { p.drawText(rect, flags, text); });
            const QImage set = drawn([&](QPainter& p) { drawFigures(p, rect, flags, *figures); });
            // The comparison has no tolerance: one differing pixel fails the row.
            QVERIFY2(set == byToolkit, qPrintable(QStringLiteral("'%1', alignment %2").arg(text).arg(alignment)));
        }
    }
}

void TstFigureText::leavesOtherTextToTheToolkit() {
    const QFont font = makeFont({QStringLiteral("Verdana"), 10, true, false});
    // A sign before the digits is taken, as the other test shows, but a decimal point or a space
    // between digits is not, and an empty text gives no figures either.
    for (const QString& text : {QString(), QStringLiteral("剩余时间"), QStringLiteral("Yield 12.5%"),
                                QStringLiteral("3.14"), QStringLiteral("10 000")})
        QVERIFY2(!setFigures(font, text), qPrintable(text));
}

QTEST_MAIN(TstFigureText)
#include "tst_figuretext.moc"
