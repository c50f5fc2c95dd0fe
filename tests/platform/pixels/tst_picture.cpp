// Where two pictures of one size differ: the smallest rectangle around every differing pixel.
#include "platform/pixels/Picture.h"

#include <QTest>

using platform::Picture;

namespace {

// A 7 x 5 picture of one colour, with `changed` pixels of another, in `format`.
std::shared_ptr<const Picture> picture(const QList<QPoint>& changed, QImage::Format format = QImage::Format_ARGB32) {
    // The picture starts as ARGB32, where setPixel takes the qRgba value as it is, and goes to the
    // wanted format only at the end.
    QImage image(7, 5, QImage::Format_ARGB32);
    // The two colours differ by one step of blue, 30 against 31, and both are opaque, so
    // conversion to a premultiplied or alpha-less format keeps them apart.
    image.fill(qRgba(10, 20, 30, 255));
    for (const QPoint& p : changed)
        image.setPixel(p, qRgba(10, 20, 31, 255));
    return std::make_shared<const Picture>(QStringLiteral("test"), 0, image.convertToFormat(format));
}

} // namespace

class TstPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void differenceBoundsEveryChangedPixel_data();
    void differenceBoundsEveryChangedPixel();
    void formatsDoNotCountAsDifferences();
    void otherSizesDifferWhole();
};

void TstPicture::differenceBoundsEveryChangedPixel_data() {
    QTest::addColumn<QList<QPoint>>("changed");
    QTest::addColumn<QRect>("difference");
    // Equal pictures give a null rectangle, not an empty one at some position.
    QTest::newRow("none") << QList<QPoint>{} << QRect();
    QTest::newRow("the first pixel") << QList<QPoint>{{0, 0}} << QRect(0, 0, 1, 1);
    QTest::newRow("the last pixel") << QList<QPoint>{{6, 4}} << QRect(6, 4, 1, 1);
    // QRect from two points includes both corners: (2, 1) to (4, 3) is 3 x 3. The left edge comes
    // from the lower row, the right edge from the upper one.
    QTest::newRow("a later row reaching further left")
        << QList<QPoint>{{4, 1}, {2, 3}} << QRect(QPoint(2, 1), QPoint(4, 3));
    QTest::newRow("a later row reaching further right")
        << QList<QPoint>{{1, 0}, {3, 0}, {5, 2}} << QRect(QPoint(1, 0), QPoint(5, 2));
    QTest::newRow("an unchanged row between") << QList<QPoint>{{3, 1}, {3, 3}} << QRect(3, 1, 1, 3);
    // Neither changed pixel is the top left or bottom right corner, yet together they span the
    // whole picture.
    QTest::newRow("corners") << QList<QPoint>{{6, 0}, {0, 4}} << QRect(0, 0, 7, 5);
}

void TstPicture::differenceBoundsEveryChangedPixel() {
    QFETCH(QList<QPoint>, changed);
    QFETCH(QRect, difference);
    const auto plain = picture({});
    const auto other = picture(changed);
    // Asked from either side, the answer has to be the same.
    QCOMPARE(plain->differenceFrom(other), difference);
    QCOMPARE(other->differenceFrom(plain), difference);
}

void TstPicture::formatsDoNotCountAsDifferences() {
    const auto argb = picture({{2, 2}});
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        // First an ARGB32 picture against one in the other format, then two that share it: only
        // the pixel at (2, 2) may count.
        QCOMPARE(argb->differenceFrom(picture({}, format)), QRect(2, 2, 1, 1));
        QCOMPARE(picture({{2, 2}}, format)->differenceFrom(picture({}, format)), QRect(2, 2, 1, 1));
    }
}

void TstPicture::otherSizesDifferWhole() {
    const auto small = std::make_shared<const Picture>(QStringLiteral("small"), 0, QImage(3, 3, QImage::Format_RGB32));
    // With nothing to compare pixel by pixel, the answer is the asked picture's own full area, 7 x
    // 5, not the 3 x 3 of the other; no picture at all counts the same.
    QCOMPARE(picture({})->differenceFrom(small), QRect(0, 0, 7, 5));
    QCOMPARE(picture({})->differenceFrom(nullptr), QRect(0, 0, 7, 5));
}

QTEST_GUILESS_MAIN(TstPicture)
#include "tst_picture.moc"
