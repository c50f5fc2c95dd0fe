// The game's pure formulas: yield text, yield, chart mapping and the countdown.
#include "RecordingView.h"
#include "game/FormatYield.h"
#include "game/GameClock.h"
#include "game/PriceChart.h"
#include "game/RiskCheck.h"

#include <QtTest>

using namespace game;

class TestGameFormulas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatYield_data();
    void formatYield();
    void yield_data();
    void yield();
    void chartPoint_data();
    void chartPoint();
    void leaveTime_data();
    void leaveTime();
};

void TestGameFormulas::formatYield_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 1234 << "12.34%";
    QTest::newRow("trailing zero dropped") << 1230 << "12.3%";
    QTest::newRow("whole keeps one zero") << 1200 << "12.0%";
    QTest::newRow("below one, tenths") << 50 << "0.5%";
    QTest::newRow("below one, hundredths") << 5 << "0.05%";
    QTest::newRow("zero") << 0 << "0.0%";
    QTest::newRow("negative hundredths") << -5 << "-0.05%";
    QTest::newRow("smallest loss") << -1 << "-0.01%";
    QTest::newRow("negative whole") << -1200 << "-12.0%";
    QTest::newRow("one percent") << 100 << "1.0%";
    QTest::newRow("largest Long") << 2147483647 << "21474836.47%";
    QTest::newRow("lowest Long") << (-2147483647 - 1) << "-21474836.48%";
}

void TestGameFormulas::formatYield() {
    QFETCH(int, v);
    QFETCH(QString, text);
    QCOMPARE(FormatYield(v), text);
}

void TestGameFormulas::yield_data() {
    QTest::addColumn<int>("profit");
    QTest::addColumn<int>("capital");
    QTest::addColumn<int>("expected");
    QTest::newRow("quotient just below 29") << 2900 << 1000000 << 28;
    QTest::newRow("exact") << 123400 << 1000000 << 1234;
    QTest::newRow("loss rounds down") << -1 << 1000000 << -1;
    QTest::newRow("loss of 150 rounds down") << -150 << 1000000 << -2;
    QTest::newRow("after a top-up") << 300000 << 1300000 << 2307;
    QTest::newRow("everything lost") << -1000000 << 1000000 << -10000;
}

void TestGameFormulas::yield() {
    QFETCH(int, profit);
    QFETCH(int, capital);
    QFETCH(int, expected);
    QCOMPARE(YieldOf(profit, capital), expected);
}

void TestGameFormulas::chartPoint_data() {
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("start: 122.5 rounds to even") << 0 << 5000 << 4 << 122;
    QTest::newRow("top right corner") << 180 << 5500 << 544 << 4;
    QTest::newRow("181.75 rounds up") << 60 << 4750 << 184 << 182;
    QTest::newRow("bottom one below the grid") << 1 << 4500 << 7 << 241;
    QTest::newRow("124.87 rounds up") << 1 << 4990 << 7 << 125;
    QTest::newRow("121.55 rounds up") << 2 << 5004 << 10 << 122;
    QTest::newRow("middle of the game") << 90 << 5250 << 274 << 63;
}

void TestGameFormulas::chartPoint() {
    QFETCH(int, second);
    QFETCH(int, price);
    QFETCH(int, x);
    QFETCH(int, y);
    QCOMPARE(PriceToChartPoint(static_cast<std::int16_t>(second), price), (ChartPoint{x, y}));
}

void TestGameFormulas::leaveTime_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("mm");
    QTest::addColumn<QString>("ss");
    QTest::newRow("whole game") << 180 << "3"
                                << "00";
    QTest::newRow("first tick") << 179 << "2"
                                << "59";
    QTest::newRow("one minute") << 60 << "1"
                                << "00";
    QTest::newRow("single digit seconds") << 5 << "0"
                                          << "05";
    QTest::newRow("time up") << 0 << "0"
                             << "00";
}

void TestGameFormulas::leaveTime() {
    QFETCH(int, seconds);
    QFETCH(QString, mm);
    QFETCH(QString, ss);
    game_test::RecordingView view;
    ShowLeaveTime(view, static_cast<std::int16_t>(seconds));
    QCOMPARE(view.captions[ViewLabel::Lbl_LeaveTime_mm], mm);
    QCOMPARE(view.captions[ViewLabel::Lbl_LeaveTime_ss], ss);
}

QTEST_APPLESS_MAIN(TestGameFormulas)
#include "tst_gameformulas.moc"
