// The assistant's blink, drawn from the scripted random source, and the glitter of the top-up button.
#include "MainScreenHarness.h"
#include "assets/pictures/PictureLibrary.h"

#include <QTest>

using Draws = QList<float>;
using Eyes = QList<bool>;

class TestAssistantEffects : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blink_data() {
        QTest::addColumn<Draws>("winkDraws");
        QTest::addColumn<Eyes>("eyesClosed");
        QTest::newRow("one closing") << Draws{0.2f, 0.2f} << Eyes{true, false};
        QTest::newRow("two closings") << Draws{0.7f, 0.7f, 0.7f, 0.7f} << Eyes{true, false, true, false};
        QTest::newRow("one after all: the second draw ends it") << Draws{0.7f, 0.2f} << Eyes{true, false};
        QTest::newRow("target passed: the fifth tick ends it")
            << Draws{0.7f, 0.7f, 0.2f, 0.2f, 0.2f} << Eyes{true, false, true, false, false};
    }

    // With every trigger draw a winning one, the first blink still waits for 101 quiet ticks of the ticker; the
    // blink then closes the eyes once or twice as its draws decide, and the next waits 101 quiet ticks again.
    void blink() {
        QFETCH(Draws, winkDraws);
        QFETCH(Eyes, eyesClosed);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        // The 102nd trigger draw starts the blink; the blink's own draws follow; then no blink would be refused.
        h.random.values.assign(102, 0.99f);
        h.random.values.insert(h.random.values.end(), winkDraws.begin(), winkDraws.end());
        h.random.fallback = 0.99f;
        f.PromptBox.setVisible(true);
        h.ticks(101);
        QVERIFY(!f.blink.winking());
        h.ticks(1);
        QVERIFY(f.blink.winking());
        QVERIFY(f.Timer_wink.enabled());
        QVERIFY(!f.Girl_Eye.visible());
        for (const bool closed : eyesClosed) {
            h.scheduler.advance(100);
            QCOMPARE(f.Girl_Eye.visible(), closed);
        }
        QVERIFY(!f.blink.winking());
        QVERIFY(!f.Timer_wink.enabled());
        QVERIFY(h.random.values.empty());
        QCOMPARE(h.random.reseeds, h.random.draws);
        h.ticks(99);
        QVERIFY(!f.blink.winking());
        h.ticks(4);
        QVERIFY(f.blink.winking());
    }

    // Draws that never reach 96 never blink; a hidden box draws nothing and keeps the eyes open.
    void noBlinkWithoutAWinningDraw() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.random.fallback = 0.955f;
        h.ticks(200);
        QCOMPARE(h.random.draws, 0);
        f.PromptBox.setVisible(true);
        h.ticks(400);
        QCOMPARE(h.random.draws, 400);
        QVERIFY(!f.blink.winking());
        QVERIFY(!f.Girl_Eye.visible());
    }

    // While the timer runs the button swaps faces every 130 ms; once the game stops it is gray and still.
    void glitter() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        f.Timer_glittery_button.setEnabled(true);
        const platform::PicturePtr general = f.pictures().get(QStringLiteral("AddBail_general"));
        const platform::PicturePtr highlight = f.pictures().get(QStringLiteral("AddBail_highlight"));
        QList<bool> generalShown;
        for (int i = 0; i < 4; ++i) {
            h.scheduler.advance(130);
            QVERIFY(f.Img_button_AddBail.picture() == general || f.Img_button_AddBail.picture() == highlight);
            generalShown.append(f.Img_button_AddBail.picture() == general);
        }
        const bool first = generalShown.front();
        QCOMPARE(generalShown, QList<bool>({first, !first, first, !first}));
        h.click(f.Img_button_stop);
        h.ticks(1);
        QVERIFY(!f.Timer_glittery_button.enabled());
        QCOMPARE(f.Img_button_AddBail.picture(), f.pictures().get(QStringLiteral("AddBail_gray")));
    }
};

QTEST_MAIN(TestAssistantEffects)
#include "tst_assistanteffects.moc"
