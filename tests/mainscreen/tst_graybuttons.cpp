// Clicks on disabled trade buttons, answered by the form: the tip between games, a refusal during a game.
#include "MainScreenHarness.h"

#include <QTest>

namespace {

// Push button slot: 3 buy_add, 4 sale_sub, 5 sale_add, 6 buy_sub. Points in design pixels.
QPointF slotPoint(FrmMain& f, int slot, double fx, double fy) {
    const QRectF place = f.pushButtons.table()[slot].image.designRect();
    return {place.left() + fx * place.width(), place.top() + fy * place.height()};
}

} // namespace

class TestGrayButtons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void betweenGames_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("released");
        QTest::newRow("buy_add") << 3 << "FrmMain_Img_button_buy_add_Gray1";
        QTest::newRow("sale_sub") << 4 << "FrmMain_Img_button_sale_sub_Gray1";
        QTest::newRow("sale_add") << 5 << "FrmMain_Img_button_sale_add_Gray1";
        QTest::newRow("buy_sub") << 6 << "FrmMain_Img_button_buy_sub_Gray1";
    }

    // The not-started tip with its sound, shown after one hidden tip tick; the idle tip is disarmed.
    void betweenGames() {
        QFETCH(int, slot);
        QFETCH(QString, released);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.clickAt(slotPoint(f, slot, 0.5, 0.5));
        QCOMPARE(f.state.PressedButton, released);
        QVERIFY(f.tips.showing());
        QVERIFY(!f.tips.isAutoTip());
        QVERIFY(!f.tips.idleTipArmed());
        QCOMPARE(f.Swf_Tip_Sound1.movie(), f.TipSoundPath);
        QVERIFY(f.Swf_Click_Sound2.movie().isEmpty());
        h.scheduler.advance(200);
        QVERIFY(!f.Img_Tip.visible());
        h.scheduler.advance(200);
        QVERIFY(f.Img_Tip.visible());
        QVERIFY(f.Img_hand.visible());
        QVERIFY(!f.PromptBox.visible());
    }

    void duringGame_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("buy_add, funds short") << 3;
        QTest::newRow("sale_sub, no long lot") << 4;
        QTest::newRow("sale_add, funds short") << 5;
        QTest::newRow("buy_sub, no short lot") << 6;
    }

    // The refusal sound and a timed prompt in place of the tip.
    void duringGame() {
        QFETCH(int, slot);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        if (slot == 3 || slot == 5) {
            // Four lots at 5000 tie up 900,000 yuan: what is left does not cover a fifth.
            for (int i = 0; i < 4; ++i) {
                h.click(f.Img_button_buy_add);
                h.ticks(1);
            }
        }
        h.clickAt(slotPoint(f, slot, 0.5, 0.5));
        QCOMPARE(f.state.BuysHolds, slot == 3 || slot == 5 ? 4 : 0);
        QCOMPARE(f.Swf_Click_Sound2.movie(), f.ClickSound2Path);
        QVERIFY(f.PromptBox.visible());
        QVERIFY(f.PromptText_WithBG.visible());
        QVERIFY(!f.timedPrompt.done());
        QVERIFY(!f.lbl_AddBailMaxAmount.visible());
        QVERIFY(!f.tips.showing());
    }

    // The prompt stays 3.5 seconds; a second click restarts them; then the calm box is hidden again.
    void secondClickRestartsThePrompt() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.clickAt(slotPoint(f, 4, 0.5, 0.5));
        h.scheduler.advance(2000);
        h.clickAt(slotPoint(f, 6, 0.5, 0.5));
        h.scheduler.advance(3400);
        QVERIFY(f.PromptText_WithBG.visible());
        h.scheduler.advance(200);
        QVERIFY(!f.PromptText_WithBG.visible());
        QVERIFY(!f.PromptBox.visible());
        QVERIFY(f.timedPrompt.done());
    }

    void edges_data() {
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<bool>("inside");
        QTest::newRow("left edge") << 0.0 << 0.5 << true;
        QTest::newRow("right edge") << 1.0 << 0.5 << true;
        QTest::newRow("bottom edge") << 0.5 << 1.0 << true;
        QTest::newRow("bottom right corner") << 1.0 << 1.0 << true;
        QTest::newRow("past the right edge") << 1.01 << 0.5 << false;
        QTest::newRow("below the bottom edge") << 0.5 << 1.01 << false;
    }

    // A release on the rectangle's edge lines still counts; one beyond it empties the press.
    void edges() {
        QFETCH(double, fx);
        QFETCH(double, fy);
        QFETCH(bool, inside);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        f.mousePress(platform::LeftButton, slotPoint(f, 6, 0.5, 0.5));
        QCOMPARE(f.state.PressedButton, QStringLiteral("FrmMain_Img_button_buy_sub_Gray"));
        f.mouseRelease(platform::LeftButton, slotPoint(f, 6, fx, fy));
        QCOMPARE(f.state.PressedButton, inside ? QStringLiteral("FrmMain_Img_button_buy_sub_Gray1") : QString());
        QCOMPARE(f.tips.showing(), inside);
    }

    void enabledBeforeRelease() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        f.mousePress(platform::LeftButton, slotPoint(f, 4, 0.5, 0.5));
        QCOMPARE(f.state.PressedButton, QStringLiteral("FrmMain_Img_button_sale_sub_Gray"));
        f.Img_button_sale_sub.setEnabled(true);
        f.mouseRelease(platform::LeftButton, slotPoint(f, 4, 0.5, 0.5));
        QCOMPARE(f.state.PressedButton, QString());
        QVERIFY(f.Swf_Click_Sound2.movie().isEmpty());
        QVERIFY(!f.PromptBox.visible());
    }

    // A disabled start button passes its press to the form, which tests only the trade buttons.
    void disabledStartButton() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        f.state.PressedButton = QStringLiteral("FrmMain_Img_button_stop1");
        h.click(f.Img_button_start);
        QCOMPARE(f.state.PressedButton, QString());
        QVERIFY(f.state.GameRunning);
        QVERIFY(!f.PromptBox.visible());
    }
};

QTEST_MAIN(TestGrayButtons)
#include "tst_graybuttons.moc"
