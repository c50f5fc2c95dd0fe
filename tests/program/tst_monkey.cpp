// Hundreds of whole runs of the program with random input on every screen; after every event the account holds
// together, and every run ends cleanly. KIVORA_MONKEY_SEED replays one run (or starts a series with
// KIVORA_MONKEY_RUNS); a failure names its seed.
#include "Monkey.h"

#include <QTest>

class TstMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomPlayer();
};

namespace {

// Enough runs to see hundreds of games, few enough for a couple of minutes under the sanitizers.
constexpr int DefaultRuns = 200;

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

void TstMonkey::randomPlayer() {
    const bool replay = qEnvironmentVariableIsSet("KIVORA_MONKEY_SEED");
    const std::uint64_t first = envNumber("KIVORA_MONKEY_SEED", 1);
    const std::uint64_t runs = envNumber("KIVORA_MONKEY_RUNS", replay ? 1 : DefaultRuns);
    int events = 0;
    int games = 0;
    int lotChanges = 0;
    for (std::uint64_t seed = first; seed < first + runs; ++seed) {
        Monkey monkey(seed, 300 + int(seed % 500));
        const QString fault = monkey.run();
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1: %2 (replay with KIVORA_MONKEY_SEED=%1)").arg(seed).arg(fault)));
        events += monkey.eventsOnMain();
        games += monkey.gamesStarted();
        lotChanges += monkey.lotChanges();
    }
    qInfo("%llu runs, %d events on the trading screen, %d games, %d changes of the open lots",
          static_cast<unsigned long long>(runs), events, games, lotChanges);
    // A player who never gets a game going, or never holds a lot, proves nothing about the account.
    QVERIFY(games > 0);
    QVERIFY(lotChanges > 0);
}

QTEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
