// Large text drawn from glyphs filled once looks as the toolkit draws it, glyph for glyph, to within a device pixel.
#include "platform/pixels/LargeText.h"

#include <QPainter>
#include <QTest>

namespace {

// The ink of an image drawn on black: how much, the middle of it and the box around it.
struct Ink {
    double amount = 0;
    QPointF middle;
    QRect box;
};

Ink inkOf(const QImage& image) {
    Ink ink;
    QPointF sum;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double v = c.red() + c.green() + c.blue();
            if (v == 0)
                continue;
            ink.amount += v;
            sum += QPointF(x, y) * v;
            ink.box |= QRect(x, y, 1, 1);
        }
    }
    if (ink.amount > 0)
        ink.middle = sum / ink.amount;
    return ink;
}

QImage blank() {
    QImage image(900, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

class TstLargeText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takesWhatTheToolkitWouldFill();
    void drawsAsTheToolkit_data();
    void drawsAsTheToolkit();
};

void TstLargeText::takesWhatTheToolkitWouldFill() {
    QFont font;
    font.setPixelSize(24);
    QVERIFY(!platform::LargeText::takes(font, 1.0));
    QVERIFY(!platform::LargeText::takes(font, 1.40625));
    QVERIFY(platform::LargeText::takes(font, 2.8125));
    font.setPointSize(18); // no pixel size: the toolkit's
    QVERIFY(!platform::LargeText::takes(font, 2.8125));
}

void TstLargeText::drawsAsTheToolkit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("clock, left") << QStringLiteral("46") << int(Qt::AlignLeft) << true << QColor(0xFF, 0xFF, 0x80);
    QTest::newRow("price, right") << QStringLiteral("4910") << int(Qt::AlignRight) << true << QColor(0x74, 0xFC, 0x52);
    QTest::newRow("words, centred") << QStringLiteral("Yield 12.5%") << int(Qt::AlignHCenter) << false
                                    << QColor(Qt::white);
    QTest::newRow("Chinese, left") << QStringLiteral("剩余时间") << int(Qt::AlignLeft) << false << QColor(Qt::cyan);
}

void TstLargeText::drawsAsTheToolkit() {
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(24);
    font.setBold(true);
    font.setItalic(italic);
    // The trading screen's design at 3840 x 2160, where a 24-pixel font is 67.5 device pixels.
    const QTransform toDevice(2.8125, 0, 0, 2.8125, 7.0, 3.0);
    const QRectF rect(10.3, 5.6, 290, 40);
    const int flags = Qt::AlignTop | Qt::TextSingleLine | alignment;
    QVERIFY(platform::LargeText::takes(font, toDevice.m11()));

    QImage byToolkit = blank();
    {
        QPainter p(&byToolkit);
        p.setTransform(toDevice);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(rect, flags, text);
    }
    QImage filledOnce = blank();
    platform::LargeText large;
    // In another colour first: the glyphs of the pen's colour come from the outlines filled then, and the last round
    // from those glyphs as kept.
    for (const QColor pen : {QColor(Qt::magenta), colour, colour}) {
        filledOnce = blank();
        QPainter p(&filledOnce);
        large.draw(p, toDevice, rect, flags, font, pen, text);
    }

    const Ink expected = inkOf(byToolkit);
    const Ink got = inkOf(filledOnce);
    QVERIFY(expected.amount > 0);
    QVERIFY2(std::abs(got.amount - expected.amount) < 0.03 * expected.amount,
             qPrintable(QStringLiteral("%1 against %2").arg(got.amount).arg(expected.amount)));
    QVERIFY2(QLineF(got.middle, expected.middle).length() < 0.75, qPrintable(QStringLiteral("(%1, %2) against (%3, %4)")
                                                                                 .arg(got.middle.x())
                                                                                 .arg(got.middle.y())
                                                                                 .arg(expected.middle.x())
                                                                                 .arg(expected.middle.y())));
    for (const auto& [a, b] : {std::pair{got.box.left(), expected.box.left()},
                               {got.box.top(), expected.box.top()},
                               {got.box.right(), expected.box.right()},
                               {got.box.bottom(), expected.box.bottom()}})
        QVERIFY2(std::abs(a - b) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(a).arg(b)));
    // The colour is the pen's where the glyphs are solid.
    const QPoint solid = QPointF(expected.middle).toPoint();
    if (byToolkit.pixelColor(solid) == colour)
        QCOMPARE(filledOnce.pixelColor(solid), colour);
}

QTEST_MAIN(TstLargeText)
#include "tst_largetext.moc"
