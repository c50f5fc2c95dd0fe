// The three fade procedures on picture boxes: what they clear, what they copy.
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "shell/ModImgAPI.h"
#include "support/TestRuntime.h"

#include <QTest>

using namespace platform;

// Checks the pixels and the repaint area that three fade calls leave when they draw one picture
// box onto another. Before each test and each data row, init builds a new runtime, form, hidden
// blue 8 x 8 source and white target, and cleanup takes them down, so no test sees pixels left by
// another. The tests fade source_ into target_, then read the target's surface or the region the
// host was asked to repaint. ScaleMode is declared as a metatype because it travels through a
// QTest data column.
Q_DECLARE_METATYPE(platform::ScaleMode)

class TstFades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void blendRectClearsFirst();
    void blendRectOntoBuildsUp();
    void blendWholeCopiesTheSource();
    void blendRectOntoRepaintsOnlyItsRectangle_data();
    void blendRectOntoRepaintsOnlyItsRectangle();

private:
    std::unique_ptr<TestRuntime> t_;
    std::unique_ptr<Form> form_;
    std::unique_ptr<PictureBox> source_;
    std::unique_ptr<PictureBox> target_;
};

void TstFades::init() {
    t_ = std::make_unique<TestRuntime>();
    form_ = std::make_unique<Form>(t_->runtime, QStringLiteral("f"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    source_ = std::make_unique<PictureBox>(*form_, QStringLiteral("src"));
    source_->setScaleMode(ScaleMode::Pixels);
    source_->setVisible(false);
    source_->setPicture(std::make_shared<Picture>(QStringLiteral("p"), -1, picture));
    source_->sizeToPicture();
    target_ = std::make_unique<PictureBox>(*form_, QStringLiteral("dst"));
    target_->setScaleMode(ScaleMode::Pixels);
    // The form counts 15 units to a pixel here, so 8 * 15 = 120 makes the box 8 pixels wide and
    // high, the size of the picture.
    target_->move(0, 0, 8 * 15, 8 * 15);
    target_->setBackColor(Qt::white);
}

void TstFades::cleanup() {
    // Reverse order of building: the boxes stand on the form and the form on the runtime, so
    // nothing goes while something built on it is alive.
    target_.reset();
    source_.reset();
    form_.reset();
    t_.reset();
}

void TstFades::blendRectClearsFirst() {
    ModImgAPI::BlendRect(0, 0, 8, 4, *source_, *target_, 255);
    // Opacity 0 adds no blue, so white at row 1, in the first call's band of rows 0 to 3, can only
    // come from a clear of the whole box.
    ModImgAPI::BlendRect(0, 4, 8, 4, *source_, *target_, 0);
    QCOMPARE(target_->surface().pixelColor(1, 1), QColor(Qt::white)); // the first band was cleared away
    QCOMPARE(target_->surface().pixelColor(1, 6), QColor(Qt::white)); // opacity 0 leaves the background
    ModImgAPI::BlendRect(0, 4, 8, 4, *source_, *target_, 255);
    QCOMPARE(target_->surface().pixelColor(1, 6), QColor(0, 0, 200));
}

void TstFades::blendRectOntoBuildsUp() {
    // Seventeen calls paint over each other with no clear between them. The last one has opacity
    // 255, so rounding in the earlier steps leaves no trace. Pixel (7, 3) is the rectangle's last
    // one, and (7, 4) lies just below it.
    for (int alpha = 15; alpha <= 255; alpha += 15)
        ModImgAPI::BlendRectOnto(0, 0, 8, 4, *source_, *target_, alpha);
    QCOMPARE(target_->surface().pixelColor(7, 3), QColor(0, 0, 200)); // exact at 255
    QCOMPARE(target_->surface().pixelColor(7, 4), QColor(Qt::white));
    ModImgAPI::BlendRectOnto(0, 4, 8, 20, *source_, *target_, 255); // past the edge: clipped
    QCOMPARE(target_->surface().pixelColor(7, 7), QColor(0, 0, 200));
}

void TstFades::blendWholeCopiesTheSource() {
    ModImgAPI::BlendWhole(*source_, *target_, 255);
    QCOMPARE(target_->surface().pixelColor(0, 0), QColor(0, 0, 200));
    QCOMPARE(target_->surface().pixelColor(7, 7), QColor(0, 0, 200));
    // Follows a full copy on purpose: white afterwards shows that the whole box is cleared even
    // when nothing visible is drawn.
    ModImgAPI::BlendWhole(*source_, *target_, 0);
    QCOMPARE(target_->surface().pixelColor(4, 4), QColor(Qt::white));
}

void TstFades::blendRectOntoRepaintsOnlyItsRectangle_data() {
    QTest::addColumn<ScaleMode>("mode");
    QTest::newRow("pixels") << ScaleMode::Pixels;
    QTest::newRow("twips") << ScaleMode::Twips;
}

// The rectangle is in pixels whatever the box's scale: the repaint must cover exactly its place on the form.
void TstFades::blendRectOntoRepaintsOnlyItsRectangle() {
    QFETCH(ScaleMode, mode);
    target_->setScaleMode(mode);
    target_->move(2 * 15, 3 * 15, 8 * 15, 8 * 15);
    form_->show();
    // Throws away what the set-up and show() invalidated, so the next take reports the fade alone.
    t_->host.takeInvalidated();
    ModImgAPI::BlendRectOnto(1, 2, 5, 3, *source_, *target_, 128);
    // The box stands at pixel (2, 3), so its rectangle at (1, 2) lands at (3, 5) on the form and
    // keeps its size of 5 x 3. Both scale modes must give the same region.
    QCOMPARE(t_->host.takeInvalidated(), QRegion(3, 5, 5, 3));
    ModImgAPI::BlendWhole(*source_, *target_, 128);
    QCOMPARE(t_->host.takeInvalidated(), QRegion(2, 3, 8, 8));
}

QTEST_MAIN(TstFades)
#include "tst_fades.moc"
