// The logo screen on virtual time: the two bands, the movie during the hold, the fade-out and the hand-over.
#include "platform/files/Files.h"
#include "program/ScreenForms.h"
#include "screens/FrmLogo.h"
#include "screens/FrmWelcome.h"
#include "shell/Program.h"
#include "support/Pattern.h"
#include "support/TestRuntime.h"

#include <QTemporaryDir>
#include <QTest>

// Each test gets its own program and clock from init(), so the times it checks count from the
// moment the logo is shown.
class TstLogo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void bandsRevealTitleThenProviderLine();
    void movieShowsOnlyDuringTheHold();
    void fadeOutEndsBlankAndHandsOver();

private:
    // Advances to the end of the next tick of the logo's timer that is running.
    void tick();
    QImage box() const { return logo_->PicLOGO.surface(); }
    QColor source(int x, int y) const { return logo_->PicLOGOSrc.surface().pixelColor(x, y); }

    // The program is built on this object's runtime, so this one has to outlive it. logo_ owns
    // nothing and points at a form of the program, valid only until cleanup().
    std::unique_ptr<TestRuntime> t_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Program> program_;
    FrmLogo* logo_ = nullptr;
};

void TstLogo::init() {
    t_ = std::make_unique<TestRuntime>();
    dir_ = std::make_unique<QTemporaryDir>();
    program_ = std::make_unique<Program>(t_->runtime, dir_->path() + QLatin1Char('/'), screenForms());
    program_->globals().AppPath = dir_->path() + QLatin1Char('/');
    logo_ = &program_->screenAs<FrmLogo>(Screen::Logo);
    // A pattern replaces the real picture before the screen is shown, so each blended pixel can be
    // compared with a known source pixel. At 842 x 398 the last pixel is (841, 397).
    logo_->PicLOGOSrc.setPicture(patternPicture(842, 398));
    logo_->PicLOGOSrc.sizeToPicture();
    logo_->show();
}

// The program goes first, because it uses both the folder and the runtime.
void TstLogo::cleanup() {
    program_.reset();
    dir_.reset();
    t_.reset();
}

void TstLogo::tick() {
    t_->scheduler.step();
}

void TstLogo::bandsRevealTitleThenProviderLine() {
    QCOMPARE(logo_->PicLOGO.left(), 1365.0);
    QCOMPARE(logo_->PicLOGO.top(), 1875.0);
    QCOMPARE(logo_->Swf_Provider_blink.top(), 1875.0 + 5970 - 1200 - 15);
    // The upper band gains 15 of opacity every 50 ms: 17 ticks give 255, fully opaque, at 850 ms.
    // The lower band stays white meanwhile.
    for (int k = 1; k <= 17; ++k) {
        tick();
        QCOMPARE(t_->scheduler.nowMs(), 50 * k);
        const int alpha = 15 * k;
        QCOMPARE(box().pixelColor(100, 150), overWhite(source(100, 150), alpha));
        QCOMPARE(box().pixelColor(5, 350), QColor(Qt::white));
    }
    // The lower band gains 5 every 40 ms, so 51 ticks reach 255 at 850 + 2040 = 2890 ms.
    for (int k = 1; k <= 51; ++k) {
        tick();
        QCOMPARE(t_->scheduler.nowMs(), 850 + 40 * k);
        // Row 302 is already opaque while row 303 is still fading in, which pins the border
        // between the bands to the exact row.
        QCOMPARE(box().pixelColor(100, 302), source(100, 302));
        QCOMPARE(box().pixelColor(0, 0), source(0, 0));
        QCOMPARE(box().pixelColor(400, 303), overWhite(source(400, 303), 5 * k));
        QCOMPARE(box().pixelColor(841, 397), overWhite(source(841, 397), 5 * k));
    }
    QVERIFY(!logo_->Timer1.enabled());
    QVERIFY(logo_->Timer2.enabled());
}

void TstLogo::movieShowsOnlyDuringTheHold() {
    const QString moviePath = dir_->path() + QStringLiteral("/Provider_blink.swf");
    int visibleSteps = 0;
    std::int64_t shownAt = -1;
    std::int64_t hiddenAt = -1;
    // Runs until the logo closes; a scheduler with nothing left to do also ends the loop, so a
    // stalled logo cannot hang the test.
    while (program_->globals().LogoShown && t_->scheduler.step()) {
        if (logo_->Swf_Provider_blink.visible()) {
            ++visibleSteps;
            if (shownAt < 0)
                shownAt = t_->scheduler.nowMs();
        } else if (shownAt >= 0 && hiddenAt < 0) {
            hiddenAt = t_->scheduler.nowMs();
        }
    }
    QCOMPARE(shownAt, 850 + 51 * 40);
    // The movie appears at 2890 ms, when the second band is complete, and goes after 29 ticks of
    // 100 ms, at 5790 ms.
    QCOMPARE(hiddenAt, shownAt + 29 * 100);
    QVERIFY(visibleSteps > 0);
    QVERIFY(!platform::fileExists(moviePath));
}

void TstLogo::fadeOutEndsBlankAndHandsOver() {
    QVERIFY(t_->scheduler.runUntil([&] { return logo_->Timer3.enabled(); }, 1000));
    QCOMPARE(t_->scheduler.nowMs(), 850 + 51 * 40 + 29 * 100);
    // Opacity falls by 15 a tick, so the 16th tick still leaves 255 - 240 = 15 and the picture is
    // faintly visible.
    for (int k = 1; k <= 16; ++k) {
        tick();
        QCOMPARE(box().pixelColor(200, 100), overWhite(source(200, 100), 255 - 15 * k));
    }
    // The 17th tick reaches 0 and also hands over to the welcome screen. At 30 ms a tick, 5790 +
    // 17 * 30 gives 6300.
    tick();
    QCOMPARE(t_->scheduler.nowMs(), 6300);
    const QImage last = box();
    for (QPoint p : {QPoint(0, 0), QPoint(200, 100), QPoint(841, 397)})
        QCOMPARE(last.pixelColor(p), QColor(Qt::white));
    QVERIFY(!program_->globals().LogoShown);
    QVERIFY(program_->globals().WelcomeShown);
}

QTEST_MAIN(TstLogo)
#include "tst_logo.moc"
