// The presentation: the 1024 x 768 design scaled uniformly to the screen and centred, mouse positions mapped back.
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/pixels/ScaledPictures.h"
#include "platform/screen/FormWindow.h"
#include "support/TestRuntime.h"

#include <QTest>

using namespace platform;

class TstPresentation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mapping_data();
    void mapping();
};

void TstPresentation::mapping_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("designOrigin"); // where design (0, 0) lands
    QTest::addColumn<double>("scale");
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(0, 0) << 1.0;
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QPoint(0, 32) << 1.25;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(240, 0) << 1.40625;
}

void TstPresentation::mapping() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, designOrigin);
    QFETCH(double, scale);

    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    form.setBackColor(Qt::white);
    // A red square in the middle of the design, 100 x 100 pixels at (462, 334).
    QImage red(100, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    Image square(form, QStringLiteral("square"));
    square.move(462 * 15, 334 * 15);
    // Its doubled variant carries a pixel ratio of 2, as one read from a file named for it does.
    QImage doubled = red.scaled(200, 200);
    doubled.setDevicePixelRatio(2.0);
    square.setPicture(std::make_shared<Picture>(QStringLiteral("red"), -1, red, doubled));
    QPointF pressedAt;
    square.onMouseDown = [&](const MouseEvent& e) { pressedAt = {e.x, e.y}; };
    form.show();

    ScaledPictures pictures;
    FormWindow window(form, pictures);
    window.resize(screen);
    const QTransform map = window.placement().transform();
    QCOMPARE(map.map(QPointF(0, 0)), QPointF(designOrigin));
    QCOMPARE(map.m11(), scale);
    QCOMPARE(map.map(QPointF(1024, 768)), QPointF(designOrigin) + QPointF(1024, 768) * scale);

    const QImage shot = window.grab().toImage();
    const QPoint centre = map.map(QPointF(512, 384)).toPoint();
    QCOMPARE(shot.pixelColor(centre), QColor(Qt::red));
    const QPoint justOutside = map.map(QPointF(458, 384)).toPoint();
    QCOMPARE(shot.pixelColor(justOutside), QColor(Qt::white));

    // A press at the window position of design (472, 344) reaches the square 10 pixels into it: 150 twips.
    QTest::mousePress(&window, Qt::LeftButton, {}, map.map(QPointF(472, 344)).toPoint());
    QVERIFY(qAbs(pressedAt.x() - 150) <= 15 && qAbs(pressedAt.y() - 150) <= 15);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, map.map(QPointF(472, 344)).toPoint());
}

QTEST_MAIN(TstPresentation)
#include "tst_presentation.moc"
