// Revaluation and the risk gauge: floating profit or loss, equity, available funds, ratio, cap and trigger.
#include "GameFixture.h"
#include "game/MarkToMarket.h"

#include <QtTest>

using namespace game;
using game_test::GameFixture;

// Each slot builds its own GameFixture, sets up lots and cash, calls MarkToMarket or ShowRiskGauge
// directly, then compares the state with what the view recorded. The expected amounts rest on two
// rates: 45 of margin per point of the opening price, and 300 of profit or loss per point moved.
class TestMarkToMarket : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void revaluation_data();
    void revaluation();
    void gauge_data();
    void gauge();
    void liquidationLevelRunsTheCheckAtOnce();
    void noEquityLeftIsLiquidated_data();
    void noEquityLeftIsLiquidated();
};

// The ratio is margin over equity, with margin taken at opening prices. In "long gains" the lot
// keeps its 5000 * 45 = 225,000 margin although the price is 5010; the move enters only through
// equity, 1,000,000 + 10 * 300.
void TestMarkToMarket::revaluation_data() {
    QTest::addColumn<QList<int>>("longs");
    QTest::addColumn<QList<int>>("shorts");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("floating");
    QTest::addColumn<double>("riskRate");

    QTest::newRow("no lots") << QList<int>{} << QList<int>{} << 5000 << 0 << 0.0;
    QTest::newRow("long gains") << QList<int>{5000} << QList<int>{} << 5010 << 3000 << 225000.0 / 1003000;
    QTest::newRow("short loses") << QList<int>{} << QList<int>{5000} << 5010 << -3000 << 225000.0 / 997000;
    QTest::newRow("hedged at one price") << QList<int>{5000} << QList<int>{5000} << 5400 << 0 << 450000.0 / 1000000;
    // At 5000 the longs cancel out (-10 and +10 points) and the short gains 100 points, so
    // floating is 100 * 300 = 30,000.
    QTest::newRow("several lots") << QList<int>{5010, 4990} << QList<int>{5100} << 5000 << 30000
                                  << (4990 + 5010 + 5100) * 45.0 / 1030000;
}

void TestMarkToMarket::revaluation() {
    QFETCH(QList<int>, longs);
    QFETCH(QList<int>, shorts);
    QFETCH(int, price);
    QFETCH(int, floating);
    QFETCH(double, riskRate);
    GameFixture f;
    f.hold({longs.begin(), longs.end()}, {shorts.begin(), shorts.end()}, price);
    // hold() has already moved the margin out of the funds: one lot at 5000 leaves 775,000 here,
    // and adding 225,000 Bail and 3,000 floating gives the 1,003,000 equity.
    const std::int32_t cash = f.state.FundUsable;

    MarkToMarket(f.g);

    QCOMPARE(f.state.FloatProfitLoss, floating);
    QCOMPARE(f.state.CustomerRights, cash + f.state.Bail + floating);
    QCOMPARE(f.state.AvailableFunds, cash + floating);
    // QCOMPARE compares doubles with a relative tolerance, which leaves no slack around zero, so
    // the "no lots" row needs a ratio of exactly 0.0.
    QCOMPARE(f.state.RiskRate, riskRate);
    QCOMPARE(f.view.captions[ViewLabel::Lbl_Float_Profit_Loss], QString::number(floating));
    QCOMPARE(f.view.captions[ViewLabel::Lbl_Customer_Rights], QString::number(f.state.CustomerRights));
    QCOMPARE(f.view.captions[ViewLabel::Lbl_Fund_Usable], QString::number(f.state.AvailableFunds));
    QCOMPARE(f.view.gauge, -1); // below the liquidation level the gauge waits for the risk check
}

void TestMarkToMarket::gauge_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("picture");
    QTest::addColumn<double>("after");
    QTest::newRow("zero") << 0.0 << 0 << 0.0;
    QTest::newRow("0.6 is picture 6") << 0.6 << 6 << 0.6;
    QTest::newRow("0.99 is picture 9") << 0.99 << 9 << 0.99;
    QTest::newRow("1.2 is picture 12") << 1.2 << 12 << 1.2;
    // The picture is the ratio times ten, cut to a whole number, so 1.35 would ask for picture 13;
    // the cap to 1.2 keeps it at 12.
    QTest::newRow("1.35 is capped") << 1.35 << 12 << 1.2;
    QTest::newRow("negative shows the lowest") << -0.5 << 0 << -0.5;
}

void TestMarkToMarket::gauge() {
    QFETCH(double, ratio);
    QFETCH(int, picture);
    QFETCH(double, after);
    GameFixture f;
    ShowRiskGauge(f.g, ratio);
    QCOMPARE(f.view.gauge, picture);
    // ShowRiskGauge writes the cap back into its argument, but leaves a negative ratio as it was
    // and only clamps the picture.
    QCOMPARE(ratio, after);
}

void TestMarkToMarket::liquidationLevelRunsTheCheckAtOnce() {
    // Four lots at 5000 (900,000 margin) and equity of exactly 750,000: a ratio of exactly 1.2.
    GameFixture f;
    f.hold({5000, 5000, 5000, 5000}, {}, 5000);
    // The four margins leave 100,000 of cash, so this takes it to -150,000, and 900,000 / 750,000
    // is 1.2.
    f.state.FundUsable -= 250000;

    MarkToMarket(f.g);

    const QStringList lines = f.view.lines;
    const qsizetype paused = lines.indexOf("Timer_RiskCount.Enabled 0");
    const qsizetype liquidation = lines.indexOf("PromptText PromptText_Res(2)");
    QVERIFY(paused >= 0);
    // The risk timer must stop before liquidation starts and restart only as the very last step.
    QVERIFY(liquidation > paused);
    QCOMPARE(lines.last(), QStringLiteral("Timer_RiskCount.Enabled 1"));
    QVERIFY(f.state.BuysHolds < 4);
    // Closing one lot is enough: 675,000 / 750,000 = 0.9.
    QVERIFY(f.state.RiskRate < 1.0);
}

void TestMarkToMarket::noEquityLeftIsLiquidated_data() {
    QTest::addColumn<int>("price");
    // The margin uses up all 225,000, and a fall of 750 points loses 750 * 300 = 225,000. At 4100
    // the loss is 270,000, so equity is -45,000.
    QTest::newRow("equity exactly zero") << 4250;
    QTest::newRow("equity negative") << 4100;
}

void TestMarkToMarket::noEquityLeftIsLiquidated() {
    // A ratio taken from zero or negative equity would divide by zero or fall below every band.
    QFETCH(int, price);
    GameFixture f;
    f.hold({5000}, {}, 5000, 225000);
    // The price changes only after hold(), so MarkToMarket is the first to see the loss.
    f.state.FuturesPrice = price;

    MarkToMarket(f.g);

    QCOMPARE(f.state.BuysHolds, std::int16_t(0));
    QCOMPARE(f.state.ForcedCloseCount, std::int16_t(1));
    // With no lots left the ratio is 0 even when equity stays negative, so liquidation is not
    // triggered again.
    QCOMPARE(f.state.RiskRate, 0.0);
    QVERIFY(f.view.lines.contains("PromptText PromptText_Res(2)"));
}

QTEST_APPLESS_MAIN(TestMarkToMarket)
#include "tst_marktomarket.moc"
