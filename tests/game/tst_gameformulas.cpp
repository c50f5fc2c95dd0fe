// The game's pure formulas: yield text, the result arithmetic, chart mapping and the countdown.
#include "RecordingView.h"
#include "game/FormatYield.h"
#include "game/GameClock.h"
#include "game/GameResult.h"
#include "game/PriceChart.h"

#include <QtTest>

using namespace game;

// Table-driven checks of functions that need no running game: the arguments come from a row and
// the result is compared directly. ShowLeaveTime() returns nothing, so its result is read from the
// captions of a recording view. Many rows sit on rounding borders, where a small change to the
// arithmetic shows first.
class TestGameFormulas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatYield_data();
    void formatYield();
    void result_data();
    void result();
    void chartPoint_data();
    void chartPoint();
    void leaveTime_data();
    void leaveTime();
};

// The input counts hundredths of a percent, so 1234 stands for 12.34%. At least one decimal
// remains, even for whole numbers.
void TestGameFormulas::formatYield_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 1234 << "12.34%";
    QTest::newRow("trailing zero dropped") << 1230 << "12.3%";
    QTest::newRow("whole keeps one zero") << 1200 << "12.0%";
    QTest::newRow("below one, tenths") << 50 << "0.5%";
    QTest::newRow("below one, hundredths") << 5 << "0.05%";
    QTest::newRow("zero") << 0 << "0.0%";
    // In integer division -5 / 100 is 0 and loses the sign, so the minus must be produced
    // separately from the whole part.
    QTest::newRow("negative hundredths") << -5 << "-0.05%";
    QTest::newRow("smallest loss") << -1 << "-0.01%";
    QTest::newRow("negative whole") << -1200 << "-12.0%";
    QTest::newRow("one percent") << 100 << "1.0%";
    QTest::newRow("largest Long") << 2147483647 << "21474836.47%";
    // The lowest int has no positive counterpart, so plain negation would overflow. It is written
    // as a subtraction because 2147483648 doesn't fit an int.
    QTest::newRow("lowest Long") << (-2147483647 - 1) << "-21474836.48%";
}

void TestGameFormulas::formatYield() {
    QFETCH(int, v);
    QFETCH(QString, text);
    QCOMPARE(FormatYield(v), text);
}

void TestGameFormulas::result_data() {
    QTest::addColumn<int>("fundUsable");
    QTest::addColumn<int>("addBailCount");
    QTest::addColumn<int>("profit");
    QTest::addColumn<int>("yield");
    QTest::addColumn<QString>("digits");
    // 2900 * 10000 / 1000000 is exactly 29 in integers. The expected 28 pins the floating-point
    // path, where the quotient falls just short of 29 and is rounded down.
    QTest::newRow("quotient just below 29") << 1002900 << 0 << 2900 << 28 << "0002900";
    QTest::newRow("exact") << 1123400 << 0 << 123400 << 1234 << "0123400";
    QTest::newRow("one yuan") << 1000001 << 0 << 1 << 0 << "0000001";
    QTest::newRow("even") << 1000000 << 0 << 0 << 0 << "0000000";
    // Rounding goes towards minus infinity: -0.01 becomes -1, where truncation would give 0. The
    // digits carry the amount without its sign, padded to seven places.
    QTest::newRow("loss rounds down") << 999999 << 0 << -1 << -1 << "0000001";
    QTest::newRow("loss of 150 rounds down") << 999850 << 0 << -150 << -2 << "0000150";
    QTest::newRow("everything lost") << 0 << 0 << -1000000 << -10000 << "1000000";
    QTest::newRow("top-up base even") << 1300000 << 1 << 0 << 0 << "0000000";
    // One top-up raises the base to 1300000, so 300000 * 10000 / 1300000 = 2307.69, rounded down
    // to 2307.
    QTest::newRow("top-up base profit") << 1600000 << 1 << 300000 << 2307 << "0300000";
    // -1000 * 10000 / 1300000 = -7.69, and rounding down gives -8.
    QTest::newRow("top-up base loss") << 1299000 << 1 << -1000 << -8 << "0001000";
}

// Profit, yield and digits of a result, as the prompt box and the rank tables both show them.
void TestGameFormulas::result() {
    QFETCH(int, fundUsable);
    QFETCH(int, addBailCount);
    QFETCH(int, profit);
    QFETCH(int, yield);
    QFETCH(QString, digits);
    QCOMPARE(GameProfit(fundUsable, addBailCount), profit);
    // Uses the profit from the table, so the yield is checked on its own input and not on what
    // GameProfit() returned.
    QCOMPARE(GameYield(profit, addBailCount), yield);
    QCOMPARE(ProfitDigitsOf(profit), digits);
}

void TestGameFormulas::chartPoint_data() {
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // A half goes to the even neighbour, so 122.5 gives 122; rounding halves up would start the
    // chart one row lower.
    QTest::newRow("start: 122.5 rounds to even") << 0 << 5000 << 4 << 122;
    QTest::newRow("top right corner") << 180 << 5500 << 544 << 4;
    QTest::newRow("181.75 rounds up") << 60 << 4750 << 184 << 182;
    // The lowest price lands on row 241, one past the last grid line at 240.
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
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(PriceToChartPoint(static_cast<std::int16_t>(second), price), (ChartPoint{x, y}));
}

// Minutes are shown without padding and seconds with two digits, so 5 seconds read "0" and "05".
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
