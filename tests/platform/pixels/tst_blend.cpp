// Constant-opacity blending: the per-channel rule and clipping.
#include "platform/pixels/Blend.h"

#include <QTest>

// Blends a plain source onto a plain target and compares single pixels inside and outside the
// given rectangle. The rows fix the rounding of the opacity, which runs from 0 to 255; the
// clipping test uses surfaces of different sizes.
class TstBlend : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void perChannelRule_data();
    void perChannelRule();
    void clipsToBothSurfaces();
};

void TstBlend::perChannelRule_data() {
    QTest::addColumn<int>("opacity");
    QTest::addColumn<QColor>("expected");
    // Source (200, 100, 0) over target (0, 50, 255).
    QTest::newRow("0 keeps the target") << 0 << QColor(0, 50, 255);
    QTest::newRow("255 shows the source") << 255 << QColor(200, 100, 0);
    QTest::newRow("51 is a fifth") << 51 << QColor(40, 60, 204);
    // 128 / 255 is about 0.502: red 100.4 becomes 100, green 75.1 becomes 75 and blue is exactly
    // 127.
    QTest::newRow("128 rounds to nearest") << 128 << QColor(100, 75, 127);
}

void TstBlend::perChannelRule() {
    QFETCH(int, opacity);
    QFETCH(QColor, expected);
    QImage source(4, 4, QImage::Format_RGB32);
    source.fill(QColor(200, 100, 0));
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(QColor(0, 50, 255));
    platform::blendOnto(target, source, QRect(1, 1, 2, 2), opacity);
    QCOMPARE(target.pixelColor(1, 1), expected);
    QCOMPARE(target.pixelColor(2, 2), expected);
    QCOMPARE(target.pixelColor(0, 0), QColor(0, 50, 255));
    QCOMPARE(target.pixelColor(3, 3), QColor(0, 50, 255));
}

void TstBlend::clipsToBothSurfaces() {
    QImage source(10, 4, QImage::Format_RGB32);
    source.fill(Qt::white);
    QImage target(6, 6, QImage::Format_RGB32);
    target.fill(Qt::black);
    // Both images share one set of coordinates and the rectangle only selects from them. Here x 0
    // to 5 remains, as the target ends there, and y 2 to 3, as the source has 4 rows.
    platform::blendOnto(target, source, QRect(-5, 2, 100, 100), 255);
    QCOMPARE(target.pixelColor(5, 3), QColor(Qt::white));
    QCOMPARE(target.pixelColor(5, 4), QColor(Qt::black)); // below the source
    QCOMPARE(target.pixelColor(0, 1), QColor(Qt::black)); // above the rectangle
    // Nothing is compared after these two: a rectangle outside both images and an empty one just
    // have to return.
    platform::blendOnto(target, source, QRect(50, 50, 10, 10), 255);
    platform::blendOnto(target, source, QRect(0, 0, 0, 0), 255);
}

QTEST_GUILESS_MAIN(TstBlend)
#include "tst_blend.moc"
