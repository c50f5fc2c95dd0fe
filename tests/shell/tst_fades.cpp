// The three fade procedures on picture boxes: what they clear, what they copy.
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "shell/ModImgAPI.h"
#include "support/TestRuntime.h"

#include <QTest>

using namespace platform;

class TstFades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void blendRectClearsFirst();
    void blendRectOntoBuildsUp();
    void blendWholeCopiesTheSource();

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
    target_->move(0, 0, 8 * 15, 8 * 15);
    target_->setBackColor(Qt::white);
}

void TstFades::cleanup() {
    target_.reset();
    source_.reset();
    form_.reset();
    t_.reset();
}

void TstFades::blendRectClearsFirst() {
    ModImgAPI::BlendRect(0, 0, 8, 4, *source_, *target_, 255);
    ModImgAPI::BlendRect(0, 4, 8, 4, *source_, *target_, 0);
    QCOMPARE(target_->surface().pixelColor(1, 1), QColor(Qt::white)); // the first band was cleared away
    QCOMPARE(target_->surface().pixelColor(1, 6), QColor(Qt::white)); // opacity 0 leaves the background
    ModImgAPI::BlendRect(0, 4, 8, 4, *source_, *target_, 255);
    QCOMPARE(target_->surface().pixelColor(1, 6), QColor(0, 0, 200));
}

void TstFades::blendRectOntoBuildsUp() {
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
    ModImgAPI::BlendWhole(*source_, *target_, 0);
    QCOMPARE(target_->surface().pixelColor(4, 4), QColor(Qt::white));
}

QTEST_MAIN(TstFades)
#include "tst_fades.moc"
