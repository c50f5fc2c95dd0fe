// The price walk with scripted draws: strain cases and thresholds, order of draws, reflection at the bounds.
#include "GameFixture.h"
#include "game/PriceGenerator.h"

#include <QtTest>

using namespace game;

// Each row scripts the random draws, so a price can be worked out by hand and the number of draws
// checked as well. The cases differ in how many draws they use and what each one means, so an
// added, dropped or reordered draw in NextPrice breaks rows here.
class TestNextPrice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nextPrice_data();
    void nextPrice();
};

// The step is the lowest value plus the draw times the width of the range, cut to a whole number.
// Unstrained that is 10 + 0.5 * 40 = 30, and 0.9999 gives 10 + 39 = 49.
void TestNextPrice::nextPrice_data() {
    QTest::addColumn<int>("prev");
    QTest::addColumn<double>("riskRate");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("buys");
    QTest::addColumn<int>("sells");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("price");

    // Unstrained: r1 gives the step, r2 the direction.
    QTest::newRow("first tick up") << 5000 << 0.0 << 1000000 << 0 << 0 << QList<float>{0.5f, 0.7f} << 1 << 30 << 5030;
    QTest::newRow("smallest step down") << 5000 << 0.0 << 1000000 << 0 << 0 << QList<float>{0.0f, 0.2f} << 0 << 10
                                        << 4990;
    QTest::newRow("largest step") << 5000 << 0.0 << 1000000 << 0 << 0 << QList<float>{0.9999f, 0.9f} << 1 << 49 << 5049;
    // The risk threshold is strict: 0.7 itself still uses the unstrained draws, and the high-risk
    // rows start at 0.71.
    QTest::newRow("risk exactly 0.7 is calm")
        << 5000 << 0.7 << 1000000 << 1 << 0 << QList<float>{0.5f, 0.7f} << 1 << 30 << 5030;
    // One lot at 5000 needs 5000 * 45 = 225,000, so exactly that much is enough and 224,999 in the
    // rows below is not.
    QTest::newRow("funds exactly one lot is calm")
        << 5000 << 0.0 << 225000 << 1 << 0 << QList<float>{0.5f, 0.7f} << 1 << 30 << 5030;

    // Reflection: a move past a bound goes the same distance the other way; the bound itself is allowed.
    QTest::newRow("up from the top reflects")
        << 5500 << 0.0 << 1000000 << 0 << 0 << QList<float>{0.25f, 0.9f} << 1 << 20 << 5480;
    // 5480 + 20 lands on 5500 and stays there; only a price beyond the bound is turned back.
    QTest::newRow("up onto the top") << 5480 << 0.0 << 1000000 << 0 << 0 << QList<float>{0.25f, 0.9f} << 1 << 20
                                     << 5500;
    QTest::newRow("down from the bottom reflects")
        << 4500 << 0.0 << 1000000 << 0 << 0 << QList<float>{0.25f, 0.1f} << 0 << 20 << 4520;
    QTest::newRow("down onto the bottom")
        << 4520 << 0.0 << 1000000 << 0 << 0 << QList<float>{0.25f, 0.1f} << 0 << 20 << 4500;
    // 4510 - 74 = 4436 is under 4500, so the step is added instead, giving 4584. The direction
    // stays 0: it records the draw, not the way the price finally moved.
    QTest::newRow("strained step reflects at the bottom")
        << 4510 << 0.8 << 0 << 1 << 0 << QList<float>{0.0f, 0.9999f} << 0 << 74 << 4584;

    // Short of funds only: 51 in 100 against the net position, step 10..54 from r3.
    QTest::newRow("short of funds, net long, B 50 falls")
        << 5000 << 0.0 << 224999 << 1 << 0 << QList<float>{0.505f, 0.5f} << 0 << 32 << 4968;
    QTest::newRow("short of funds, net long, B 51 rises")
        << 5000 << 0.0 << 224999 << 1 << 0 << QList<float>{0.515f, 0.5f} << 1 << 32 << 5032;
    QTest::newRow("short of funds, net short, B 50 rises")
        << 5000 << 0.0 << 224999 << 0 << 1 << QList<float>{0.505f, 0.0f} << 1 << 10 << 5010;
    QTest::newRow("short of funds, largest step")
        << 5000 << 0.0 << 224999 << 0 << 1 << QList<float>{0.505f, 0.9999f} << 1 << 54 << 5054;

    // High risk only: 55 in 100, step 15..64.
    QTest::newRow("high risk, net short, B 54 rises")
        << 5000 << 0.71 << 1000000 << 0 << 1 << QList<float>{0.545f, 0.5f} << 1 << 40 << 5040;
    QTest::newRow("high risk, net short, B 55 falls")
        << 5000 << 0.71 << 1000000 << 0 << 1 << QList<float>{0.555f, 0.5f} << 0 << 40 << 4960;
    QTest::newRow("high risk, smallest step")
        << 5000 << 0.71 << 1000000 << 1 << 0 << QList<float>{0.545f, 0.0f} << 0 << 15 << 4985;

    // Both: 60 in 100, step 20..74.
    QTest::newRow("both, net long, B 59 falls")
        << 5000 << 0.8 << 0 << 2 << 1 << QList<float>{0.595f, 0.5f} << 0 << 47 << 4953;
    QTest::newRow("both, net long, B 60 rises")
        << 5000 << 0.8 << 0 << 2 << 1 << QList<float>{0.605f, 0.5f} << 1 << 47 << 5047;
    QTest::newRow("both, largest step") << 5000 << 0.8 << 0 << 0 << 1 << QList<float>{0.0f, 0.9999f} << 1 << 74 << 5074;

    // Strained with equal holdings: unbiased direction from r2, then the strained step from r3.
    QTest::newRow("hedged high risk draws three")
        << 5000 << 0.8 << 1000000 << 1 << 1 << QList<float>{0.3f, 0.6f, 0.0f} << 1 << 15 << 5015;
    QTest::newRow("flat and short of funds draws three")
        << 5000 << 0.0 << 0 << 0 << 0 << QList<float>{0.3f, 0.4f, 0.0f} << 0 << 10 << 4990;
}

void TestNextPrice::nextPrice() {
    QFETCH(int, prev);
    QFETCH(double, riskRate);
    QFETCH(int, available);
    QFETCH(int, buys);
    QFETCH(int, sells);
    QFETCH(QList<float>, draws);
    QFETCH(int, direction);
    QFETCH(int, step);
    QFETCH(int, price);

    GameState state;
    state.FuturesPrice = prev;
    // Both price fields start equal, so the expected price does not depend on which of them the
    // walk starts from.
    state.PrevFuturesPrice = prev;
    state.RiskRate = riskRate;
    state.AvailableFunds = available;
    state.BuysHolds = static_cast<std::int16_t>(buys);
    state.SellsHolds = static_cast<std::int16_t>(sells);
    platform::ScriptedRandom random;
    random.values.assign(draws.begin(), draws.end());
    random.fallback = -1; // a draw beyond the script would show as a wrong step

    QCOMPARE(NextPrice(state, random), price);
    QCOMPARE(state.PriceDirection, direction);
    QCOMPARE(state.PriceStep, step);
    // A correct price alone could hide a surplus draw whose value went unused, so the count must
    // match the script exactly.
    QCOMPARE(random.draws, static_cast<int>(draws.size()));
    // The generator is reseeded once per price, however many draws the case takes.
    QCOMPARE(random.reseeds, 1);
}

QTEST_APPLESS_MAIN(TestNextPrice)
#include "tst_nextprice.moc"
