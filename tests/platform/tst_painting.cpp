// Painting: layers in z-order, repaint of changed rectangles only, picture box surfaces.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "support/TestRuntime.h"

#include <QPainter>
#include <QTest>

using namespace platform;

namespace {

PicturePtr solid(QColor color, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return std::make_shared<Picture>(QStringLiteral("solid"), -1, image);
}

// Paints the whole design area with one image pixel per design pixel, so the coordinates the tests
// probe are design pixels.
QImage render(const Form& form) {
    QImage out(Form::DesignWidth, Form::DesignHeight, QImage::Format_RGB32);
    QPainter p(&out);
    form.paint(p, QRectF(0, 0, Form::DesignWidth, Form::DesignHeight));
    return out;
}

} // namespace

class TstPainting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowedControlsLieAboveGraphicalOnes();
    void onlyChangedRectanglesRepaint();
    void pictureBoxSurfaceKeepsDrawing();
    void childRepaintsOnlyWhereItsBoxShowsIt();
};

void TstPainting::windowedControlsLieAboveGraphicalOnes() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    PictureBox box(form, QStringLiteral("box"));
    // Positions count 15 units to the pixel, so the box covers pixels 0 to 99 each way. The two
    // pictures start at 750 / 15 = 50 and reach 149: pixel 60 lies under the box, pixel 120 beyond
    // it, where only red and green compete.
    box.move(0, 0, 1500, 1500);
    box.setBackColor(Qt::blue);
    Image red(form, QStringLiteral("red")); // created later, still below: it is graphical
    red.move(750, 750);
    red.setPicture(solid(Qt::red, {100, 100}));
    Image green(form, QStringLiteral("green"));
    green.move(750, 750);
    green.setPicture(solid(Qt::green, {100, 100}));
    form.show();

    QImage image = render(form);
    QCOMPARE(image.pixelColor(60, 60), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(120, 120), QColor(Qt::green));
    // Reorders red among the graphical controls, where the later green had covered it.
    red.bringToFront();
    QCOMPARE(render(form).pixelColor(120, 120), QColor(Qt::red));
}

void TstPainting::onlyChangedRectanglesRepaint() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    Label label(form, QStringLiteral("l"));
    label.move(150, 300, 1500, 300);
    label.setCaption(QStringLiteral("5000"));
    form.show();
    // Taking the region also empties it, which discards what creation and showing had marked.
    form.takeDirty();

    // These four calls set values the label already has, and none may mark anything.
    label.setCaption(QStringLiteral("5000"));
    label.setForeColor(Qt::black);
    label.setVisible(true);
    label.move(150, 300);
    QVERIFY(form.takeDirty().isEmpty());

    label.setCaption(QStringLiteral("5010"));
    // 150, 300, 1500 and 300 units divided by 15 give x 10, y 20, width 100 and height 20.
    QCOMPARE(form.takeDirty(), QRegion(10, 20, 100, 20));
    label.setLeft(300);
    // The old place spans pixels 10 to 109 and the new one 20 to 119. Both need repainting, so the
    // union is 110 wide.
    QCOMPARE(form.takeDirty(), QRegion(10, 20, 110, 20));
}

void TstPainting::pictureBoxSurfaceKeepsDrawing() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    PictureBox chart(form, QStringLiteral("chart"));
    chart.setScaleMode(ScaleMode::Pixels);
    chart.move(0, 0, 1500, 1500);
    chart.setPicture(solid(Qt::black, {100, 100}));
    form.show();

    chart.setDrawWidth(2);
    // The coordinates are pixels because of the scale mode set above.
    chart.line(0, 50, 99, 50, Qt::red);
    QCOMPARE(chart.surface().pixelColor(50, 50), QColor(Qt::red));
    QCOMPARE(render(form).pixelColor(50, 50), QColor(Qt::red));
    chart.cls();
    // Clearing removes the line but brings back the black picture, not an empty background.
    QCOMPARE(chart.surface().pixelColor(50, 50), QColor(Qt::black));

    chart.setFontSize(10);
    // Text measures vary with the installed fonts, hence bounds instead of exact values.
    const double w = chart.textWidth(QStringLiteral("↑"));
    QVERIFY(w > 3 && w < 20);
    QVERIFY(chart.textHeight(QStringLiteral("↑")) > 8);
}

void TstPainting::childRepaintsOnlyWhereItsBoxShowsIt() {
    TestRuntime t;
    Form form(t.runtime, QStringLiteral("f"));
    PictureBox ticker(form, QStringLiteral("ticker"));
    ticker.move(150, 1500, 1500, 375); // 100 x 25 pixels at (10, 100)
    Image strip(ticker, QStringLiteral("strip"));
    strip.setPicture(solid(Qt::blue, {300, 25}));
    form.show();
    form.takeDirty();

    // One pixel to the left. The 300 pixel strip would mark pixels 9 to 309 unclipped; only the
    // box's own 100 by 25 may be reported.
    strip.setLeft(-15);
    QCOMPARE(form.takeDirty(), QRegion(10, 100, 100, 25));
}

QTEST_MAIN(TstPainting)
#include "tst_painting.moc"
