// The risk check: the prompt box by band, the result so far, the top-up offer, and forced liquidation.
#include "GameFixture.h"
#include "game/RiskCheck.h"

#include <QtTest>

using namespace game;
using game_test::GameFixture;

// RiskRate is mostly written straight into the state, so each band can be reached without building
// a matching position. The liquidation cases hold real lots as well, because closing one revalues
// the position, and that revaluation may run the risk check again from inside.
class TestRiskCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bands_data();
    void bands();
    void calmKeepsTheBoxUnderATimedPrompt();
    void topUpUsedShowsGray_data();
    void topUpUsedShowsGray();
    void riskPromptsTakeTheBoxFromATimedPrompt_data();
    void riskPromptsTakeTheBoxFromATimedPrompt();
    void resultSoFar_data();
    void resultSoFar();
    void forcedLiquidation_data();
    void forcedLiquidation();
};

void TestRiskCheck::bands_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("topUp");
    QTest::addColumn<bool>("glitter");
    QTest::addColumn<int>("gauge");
    // Picture -1 means no prompt was set; 0 is the warning, 1 the margin call and 2 liquidation.
    QTest::newRow("fresh game is calm") << 0.0 << -1 << false << false << false << 0;
    QTest::newRow("just below the warning") << 0.5999 << -1 << false << false << false << 5;
    QTest::newRow("exactly 0.6 warns") << 0.6 << 0 << true << false << false << 6;
    // The warning band includes both its ends, 0.6 and 1.0, while the margin call lies strictly
    // between 1.0 and 1.2.
    QTest::newRow("exactly 1.0 still warns") << 1.0 << 0 << true << false << false << 10;
    QTest::newRow("just above 1.0 calls for margin") << 1.0000001 << 1 << true << true << true << 10;
    QTest::newRow("just below 1.2 calls for margin") << 1.1999 << 1 << true << true << true << 11;
    QTest::newRow("1.2 liquidates") << 1.2 << 2 << true << false << false << 12;
    QTest::newRow("above 1.2 is capped and liquidates") << 1.7 << 2 << true << false << false << 12;
}

void TestRiskCheck::bands() {
    QFETCH(double, ratio);
    QFETCH(int, picture);
    QFETCH(bool, box);
    QFETCH(bool, topUp);
    QFETCH(bool, glitter);
    QFETCH(int, gauge);
    GameFixture f;
    // The box starts visible, so the calm rows prove that the check hides it and not merely that
    // it never showed it.
    f.view.visible[ViewControl::PromptBox] = true;
    f.state.RiskRate = ratio;

    RiskCheck(f.g);

    QCOMPARE(f.view.promptPicture, picture);
    QCOMPARE(f.view.isVisible(ViewControl::PromptText), picture >= 0);
    QCOMPARE(f.view.isVisible(ViewControl::PromptBox), box);
    QCOMPARE(f.view.isVisible(ViewControl::Img_button_AddBail), topUp);
    QCOMPARE(f.view.timers[ViewTimer::Timer_glittery_button], glitter);
    // The count of closed lots belongs to the liquidation prompt and appears even here, where
    // there are no lots to close.
    QCOMPARE(f.view.isVisible(ViewControl::ForceSubAmount), picture == 2);
    QCOMPARE(f.view.gauge, gauge);
    // No lot has been closed yet, so there is no result to show: seven blanks and no yield.
    QCOMPARE(f.view.shownPAL(), QStringLiteral("       "));
    QVERIFY(!f.view.isVisible(ViewControl::Lbl_Yield));
}

void TestRiskCheck::calmKeepsTheBoxUnderATimedPrompt() {
    GameFixture f;
    f.view.visible[ViewControl::PromptBox] = true;
    // A timed prompt is still using the box, so the calm band may clear its own text but must not
    // take the box away.
    f.view.PromptWithBGDone = false;
    RiskCheck(f.g);
    QVERIFY(f.view.isVisible(ViewControl::PromptBox));
    QVERIFY(!f.view.isVisible(ViewControl::PromptText));
}

void TestRiskCheck::topUpUsedShowsGray_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("gray");
    QTest::newRow("offered") << 0 << false << false;
    // One earlier request or a movie still running is enough to turn the offer gray and stop the
    // glitter. The button stays visible in both cases.
    QTest::newRow("already requested") << 1 << false << true;
    QTest::newRow("movie still playing") << 0 << true << true;
}

void TestRiskCheck::topUpUsedShowsGray() {
    QFETCH(int, clicks);
    QFETCH(bool, playing);
    QFETCH(bool, gray);
    GameFixture f;
    f.state.RiskRate = 1.1;
    f.state.AddBailClicks = clicks;
    f.state.AddBailPlaying = playing;
    RiskCheck(f.g);
    QCOMPARE(f.view.lines.contains("Img_button_AddBail AddBail_gray"), gray);
    QCOMPARE(f.view.timers[ViewTimer::Timer_glittery_button], !gray);
    QVERIFY(f.view.isVisible(ViewControl::Img_button_AddBail));
}

void TestRiskCheck::riskPromptsTakeTheBoxFromATimedPrompt_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("warning leaves it") << 0.8 << false;
    QTest::newRow("margin call hides it") << 1.1 << true;
    QTest::newRow("liquidation hides it") << 1.2 << true;
}

void TestRiskCheck::riskPromptsTakeTheBoxFromATimedPrompt() {
    QFETCH(double, ratio);
    QFETCH(bool, hidden);
    GameFixture f;
    // These three belong to the timed prompt. The margin call and liquidation must clear them
    // before using the same box, while the warning leaves them alone.
    for (ViewControl c :
         {ViewControl::PromptText_WithBG, ViewControl::lbl_AddBailMaxAmount, ViewControl::lbl_AddBail_Button_ClickTime})
        f.view.visible[c] = true;
    f.view.PromptWithBGDone = false;
    f.state.RiskRate = ratio;
    RiskCheck(f.g);
    for (ViewControl c :
         {ViewControl::PromptText_WithBG, ViewControl::lbl_AddBailMaxAmount, ViewControl::lbl_AddBail_Button_ClickTime})
        QCOMPARE(f.view.isVisible(c), !hidden);
}

// Pictures 3, 4 and 5 stand for profit, loss and break-even. ProfitDigits holds the size of the
// result padded to seven digits, and the display blanks its leading zeros, so break-even shows
// nothing at all.
void TestRiskCheck::resultSoFar_data() {
    QTest::addColumn<int>("fundUsable");
    QTest::addColumn<int>("topUps");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("yield");
    QTest::addColumn<bool>("yieldVisible");
    // 1,234,567 on 1,000,000 is 123.4567 percent, cut to 123.45 without rounding up.
    QTest::newRow("seven digits") << 2234567 << 0 << 3 << "1234567"
                                  << "1234567"
                                  << "123.45%" << true;
    QTest::newRow("leading zeros hidden") << 1012345 << 0 << 3 << "0012345"
                                          << "  12345"
                                          << "1.23%" << true;
    QTest::newRow("inner zeros shown") << 1100000 << 0 << 3 << "0100000"
                                       << " 100000"
                                       << "10.0%" << true;
    // The yield is rounded down, not towards zero: -1.2345 percent becomes -1.24, where the same
    // amount as a profit gives 1.23.
    QTest::newRow("loss shows its size") << 987655 << 0 << 4 << "0012345"
                                         << "  12345"
                                         << "-1.24%" << true;
    QTest::newRow("even") << 1000000 << 0 << 5 << "0000000"
                          << "       "
                          << "0.0%" << false;
    // Each top-up adds 300,000 to the starting capital, so 1,300,000 in cash after one is no
    // profit.
    QTest::newRow("capital includes the top-up") << 1300000 << 1 << 5 << "0000000"
                                                 << "       "
                                                 << "0.0%" << false;
    // The yield also uses the enlarged capital: 2,900 / 1,300,000 is 0.223 percent.
    QTest::newRow("profit on the topped-up capital") << 1302900 << 1 << 3 << "0002900"
                                                     << "   2900"
                                                     << "0.22%" << true;
}

void TestRiskCheck::resultSoFar() {
    QFETCH(int, fundUsable);
    QFETCH(int, topUps);
    QFETCH(int, picture);
    QFETCH(QString, digits);
    QFETCH(QString, shown);
    QFETCH(QString, yield);
    QFETCH(bool, yieldVisible);
    GameFixture f;
    f.state.FundUsable = fundUsable;
    f.state.AddBailCount = topUps;
    // With no lots held the ratio is in the calm band; this flag is what makes the check show the
    // result there.
    f.state.HasClosedLong = true;

    RiskCheck(f.g);

    QCOMPARE(f.state.GameProfit, fundUsable - 1000000 - 300000 * topUps);
    QCOMPARE(f.state.ProfitDigits, digits);
    QCOMPARE(f.view.promptPicture, picture);
    QCOMPARE(f.view.shownPAL(), shown);
    // The caption is set at break-even too, although the label is then hidden.
    QCOMPARE(f.view.captions[ViewLabel::Lbl_Yield], yield);
    QCOMPARE(f.view.isVisible(ViewControl::Lbl_Yield), yieldVisible);
    QVERIFY(f.view.isVisible(ViewControl::PromptText));
    QVERIFY(f.view.isVisible(ViewControl::PromptBox));
    QVERIFY(!f.view.isVisible(ViewControl::Img_button_AddBail));
}

void TestRiskCheck::forcedLiquidation_data() {
    QTest::addColumn<QList<int>>("longs");
    QTest::addColumn<QList<int>>("shorts");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("funds");
    QTest::addColumn<QList<int>>("longsLeft");
    QTest::addColumn<QList<int>>("shortsLeft");
    QTest::addColumn<QStringList>("counts");

    // Newest long first, then the older one; the ratio is then below 1.0 and the short lot stays.
    QTest::newRow("two long lots before the short one")
        << QList<int>{5100, 5050} << QList<int>{5000} << 4850 << 544500 << QList<int>{} << QList<int>{5000}
        << QStringList{"ForceSubAmount 2"};
    // Equity is 400,000. Without the long the ratio is 450,900 / 400,000 = 1.13, under the 1.2
    // trigger but not yet under 1.0, so the newest short goes as well, leaving 0.56.
    QTest::newRow("short lots after every long lot, newest first")
        << QList<int>{5000} << QList<int>{5000, 5020} << 5000 << 394000 << QList<int>{} << QList<int>{5000}
        << QStringList{"ForceSubAmount 2"};
    // After the first lot the ratio is still 1.2 or more: the revaluation's own check closes two more lots and
    // shows its count before the outer check shows its one.
    QTest::newRow("nested check from the revaluation")
        << QList<int>{5000, 5000, 5000, 5000} << QList<int>{} << 5000 << 430000 << QList<int>{5000} << QList<int>{}
        << QStringList{"ForceSubAmount 2", "ForceSubAmount 1"};
    // Sixty lots on 11,250,000 of equity are at 1.2. Fifty lots are still at exactly 1.0, so an
    // eleventh is closed and 49 remain at 0.98.
    QTest::newRow("ten or more lots are counted in full")
        << QList<int>(60, 5000) << QList<int>{} << 5000 << 11250000 << QList<int>(49, 5000) << QList<int>{}
        << QStringList{"ForceSubAmount 11"};
}

void TestRiskCheck::forcedLiquidation() {
    QFETCH(QList<int>, longs);
    QFETCH(QList<int>, shorts);
    QFETCH(int, price);
    QFETCH(int, funds);
    QFETCH(QList<int>, longsLeft);
    QFETCH(QList<int>, shortsLeft);
    QFETCH(QStringList, counts);
    GameFixture f;
    f.hold({longs.begin(), longs.end()}, {shorts.begin(), shorts.end()}, price, funds);
    // Set by hand because hold() does not revalue; from here on the ratio is refreshed by the
    // revaluation after each closed lot.
    f.state.RiskRate = 1.2;

    RiskCheck(f.g);

    // Compares only the live part of the stack, in opening order, so closing an older lot before a
    // newer one would show.
    QCOMPARE(QList<int>(f.state.BuyOpenPrices.begin(), f.state.BuyOpenPrices.begin() + f.state.BuysHolds), longsLeft);
    QCOMPARE(QList<int>(f.state.SellOpenPrices.begin(), f.state.SellOpenPrices.begin() + f.state.SellsHolds),
             shortsLeft);
    QCOMPARE(f.view.lines.filter("ForceSubAmount "), counts);
    // After a nested check the field holds the outer check's own count, the one shown last, and
    // not the total of both.
    QCOMPARE(f.state.ForcedCloseCount, counts.last().split(' ').last().toShort());
    QCOMPARE(f.state.HasClosedLong, longsLeft.size() < longs.size());
    QCOMPARE(f.state.HasClosedShort, shortsLeft.size() < shorts.size());
    // Liquidation starts at 1.2 but has to continue until the ratio is below 1.0; stopping just
    // under the trigger is not enough.
    QVERIFY(f.state.RiskRate < 1.0);
    QVERIFY(f.view.isVisible(ViewControl::ForceSubAmount));
    // Closed entries are cleared, so the stacks hold nothing above the live lots.
    QCOMPARE(f.state.BuyOpenPrices[f.state.BuysHolds], 0);
    QCOMPARE(f.state.SellOpenPrices[f.state.SellsHolds], 0);
}

// Runs the slots without creating an application object, so the code under test must not depend on
// an event loop or real timers.
QTEST_APPLESS_MAIN(TestRiskCheck)
#include "tst_riskcheck.moc"
