// The clock-seeded random source.
#include "platform/clock/ClockRandom.h"

#include <QTest>

#include <array>

using namespace platform;

namespace {

constexpr int Bins = 16;
constexpr int Draws = 4096;

// How many of `Draws` draws fall in each sixteenth of [0, 1), reseeding before each one or not.
std::array<int, Bins> binsOfDraws(bool reseedEachDraw) {
    ClockRandom random;
    std::array<int, Bins> counts{};
    for (int i = 0; i < Draws; ++i) {
        if (reseedEachDraw)
            random.reseed();
        const float u = random.draw();
        if (u < 0.0f || u >= 1.0f)
            return {};
        ++counts[static_cast<std::size_t>(u * Bins)];
    }
    return counts;
}

} // namespace

class TstClockRandom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsFillTheUnitIntervalEvenly();
    void drawsAfterReseedsMomentsApartDiffer();
};

// 256 a bin on average; outside 160-352 happens by chance less than once in ten million runs.
void TstClockRandom::drawsFillTheUnitIntervalEvenly() {
    const std::array<int, Bins> counts = binsOfDraws(false);
    for (int bin = 0; bin < Bins; ++bin)
        QVERIFY2(counts[bin] > 160 && counts[bin] < 352,
                 qPrintable(QStringLiteral("bin %1: %2").arg(bin).arg(counts[bin])));
}

// As the game draws: a reseed from the clock before each draw. A clock coarser than the loop repeats some seeds, so
// the bins are only asked to be all used and none to hold a quarter.
void TstClockRandom::drawsAfterReseedsMomentsApartDiffer() {
    const std::array<int, Bins> counts = binsOfDraws(true);
    for (int bin = 0; bin < Bins; ++bin)
        QVERIFY2(counts[bin] > 0 && counts[bin] < Draws / 4,
                 qPrintable(QStringLiteral("bin %1: %2").arg(bin).arg(counts[bin])));
}

QTEST_APPLESS_MAIN(TstClockRandom)
#include "tst_clockrandom.moc"
