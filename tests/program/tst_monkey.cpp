// Hundreds of whole runs of the program with random input on every screen; after every event the account holds
// together, and every run ends cleanly. KIVORA_MONKEY_SEED replays one run (or starts a series with
// KIVORA_MONKEY_RUNS); a failure names its seed.
#include "Monkey.h"

#include <QTest>

#include <algorithm>

class TstMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomPlayer_data();
    void randomPlayer();
};

namespace {

// Enough runs to see hundreds of games, few enough for a couple of minutes under the sanitizers.
constexpr std::uint64_t DefaultRuns = 200;
// Runs per row. The test library's time limit holds for each row; five runs take seconds alone and stay far
// inside it on a busy machine under the sanitizers, where the twenty of old once took 303 s.
constexpr std::uint64_t BatchRuns = 5;

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

void TstMonkey::randomPlayer_data() {
    QTest::addColumn<std::uint64_t>("first");
    QTest::addColumn<std::uint64_t>("runs");
    const bool replay = qEnvironmentVariableIsSet("KIVORA_MONKEY_SEED");
    const std::uint64_t first = envNumber("KIVORA_MONKEY_SEED", 1);
    const std::uint64_t runs = envNumber("KIVORA_MONKEY_RUNS", replay ? 1 : DefaultRuns);
    for (std::uint64_t seed = first; seed < first + runs; seed += BatchRuns) {
        const std::uint64_t count = std::min(BatchRuns, first + runs - seed);
        QTest::addRow("seeds %llu-%llu", static_cast<unsigned long long>(seed),
                      static_cast<unsigned long long>(seed + count - 1))
            << seed << count;
    }
}

void TstMonkey::randomPlayer() {
    QFETCH(std::uint64_t, first);
    QFETCH(std::uint64_t, runs);
    int events = 0;
    int games = 0;
    int lotChanges = 0;
    int topUps = 0;
    for (std::uint64_t seed = first; seed < first + runs; ++seed) {
        Monkey monkey(seed, 300 + int(seed % 500));
        const QString fault = monkey.run();
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1: %2 (replay with KIVORA_MONKEY_SEED=%1)").arg(seed).arg(fault)));
        events += monkey.eventsOnMain();
        games += monkey.gamesStarted();
        lotChanges += monkey.lotChanges();
        topUps += monkey.topUps();
    }
    qInfo("%d events on the trading screen, %d games, %d changes of the open lots, %d top-ups", events, games,
          lotChanges, topUps);
    // A player who never gets a game going, or never holds a lot, proves nothing about the account.
    if (runs >= BatchRuns) {
        QVERIFY(games > 0);
        QVERIFY(lotChanges > 0);
    }
}

QTEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
