// The clock-seeded random source.
#include "platform/ClockRandom.h"

#include <QTest>

#include <array>

using namespace platform;

class TstClockRandom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsFillTheUnitIntervalEvenly_data();
    void drawsFillTheUnitIntervalEvenly();
};

void TstClockRandom::drawsFillTheUnitIntervalEvenly_data() {
    QTest::addColumn<bool>("reseedEachDraw");
    QTest::newRow("one seed") << false;
    // As the game draws: a reseed from the clock before each draw, moments apart.
    QTest::newRow("a reseed before each draw") << true;
}

// 16 bins of 4,096 draws hold 256 each on average; outside 160-352 happens by chance less than once in 10^8 runs.
void TstClockRandom::drawsFillTheUnitIntervalEvenly() {
    QFETCH(bool, reseedEachDraw);
    constexpr int Bins = 16;
    constexpr int Draws = 4096;
    ClockRandom random;
    std::array<int, Bins> counts{};
    for (int i = 0; i < Draws; ++i) {
        if (reseedEachDraw)
            random.reseed();
        const float u = random.draw();
        QVERIFY2(u >= 0.0f && u < 1.0f, qPrintable(QString::number(u)));
        ++counts[static_cast<std::size_t>(u * Bins)];
    }
    for (int bin = 0; bin < Bins; ++bin)
        QVERIFY2(counts[bin] > 160 && counts[bin] < 352,
                 qPrintable(QStringLiteral("bin %1: %2").arg(bin).arg(counts[bin])));
}

QTEST_APPLESS_MAIN(TstClockRandom)
#include "tst_clockrandom.moc"
