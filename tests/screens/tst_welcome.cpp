// The welcome screen on virtual time: cumulative bands, the visible top 615 rows, the fade-out, the hand-over.
#include "program/ScreenForms.h"
#include "screens/FrmWelcome.h"
#include "shell/Program.h"
#include "support/Pattern.h"
#include "support/TestRuntime.h"

#include <QTemporaryDir>
#include <QTest>

class TstWelcome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void revealShowsTheTop615RowsExactly();
    void fadeOutEndsBlankBeforeTheTradingScreen();
};

namespace {

// The order of the members matters: the program is built from the runtime and the folder, so it
// stands after both and is destroyed before them.
struct Fixture {
    Fixture() {
        program.globals().AppPath = dir.path() + QLatin1Char('/');
        welcome = &program.screenAs<FrmWelcome>(Screen::Welcome);
        welcome->Pic_Welcome_Src.setPicture(patternPicture(800, 768));
        welcome->show();
    }
    TestRuntime t;
    QTemporaryDir dir;
    Program program{t.runtime, dir.path(), screenForms()};
    FrmWelcome* welcome = nullptr;
};

} // namespace

void TstWelcome::revealShowsTheTop615RowsExactly() {
    Fixture f;
    // The box is centred on 1024 by 768 pixels at 15 twips each: 2 * 1680 + 800 * 15 = 15360, and
    // 2 * 1147.5 + 615 * 15 = 11520.
    QCOMPARE(f.welcome->Pic_Welcome.left(), 1680.0);
    QCOMPARE(f.welcome->Pic_Welcome.top(), 1147.5);
    // Half-way through the first band: rows 0-74 at the cumulative mix, nothing below.
    for (int k = 0; k < 8; ++k)
        f.t.scheduler.step();
    const QColor src = f.welcome->Pic_Welcome_Src.surface().pixelColor(10, 10);
    QVERIFY(f.welcome->Pic_Welcome.surface().pixelColor(10, 10) != src);
    QCOMPARE(f.welcome->Pic_Welcome.surface().pixelColor(10, 80), QColor(Qt::white));

    QVERIFY(f.t.scheduler.runUntil([&] { return f.welcome->Timer2.enabled(); }, 1000));
    // 11 bands of 17 ticks at 30 ms take 5610 ms. At 75 rows a band, 11 are needed for the
    // picture's 768 rows, so the last ones fall below the 615 visible rows yet still take their
    // time.
    QCOMPARE(f.t.scheduler.nowMs(), 11 * 17 * 30);
    const QImage shown = f.welcome->Pic_Welcome.surface();
    QCOMPARE(shown.size(), QSize(800, 615));
    QCOMPARE(shown, f.welcome->Pic_Welcome_Src.surface().copy(0, 0, 800, 615));
}

void TstWelcome::fadeOutEndsBlankBeforeTheTradingScreen() {
    Fixture f;
    QVERIFY(f.t.scheduler.runUntil([&] { return f.welcome->Timer3.enabled(); }, 1000));
    // The hold adds 21 ticks of 100 ms, so the fade starts at 7710 ms.
    QCOMPARE(f.t.scheduler.nowMs(), 11 * 17 * 30 + 21 * 100);
    QVERIFY(f.t.scheduler.runUntil([&] { return f.welcome->Timer4.enabled(); }, 100));
    const QImage last = f.welcome->Pic_Welcome.surface();
    for (QPoint p : {QPoint(0, 0), QPoint(400, 300), QPoint(799, 614)})
        QCOMPARE(last.pixelColor(p), QColor(Qt::white));
    // The blank picture comes first and the trading screen one timer later: 17 fade ticks of 30 ms
    // and a last wait of 1 ms end at 8221 ms.
    QVERIFY(!f.program.globals().MainShown);
    QVERIFY(f.t.scheduler.runUntil([&] { return f.program.globals().MainShown; }, 10));
    QCOMPARE(f.t.scheduler.nowMs(), 11 * 17 * 30 + 21 * 100 + 17 * 30 + 1);
    QVERIFY(!f.program.globals().WelcomeShown);
}

QTEST_MAIN(TstWelcome)
#include "tst_welcome.moc"
