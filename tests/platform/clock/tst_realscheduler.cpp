// Timers on the Qt event loop: timers started together at one interval or its multiples share one wake-up, and a
// handler waiting in a nested event loop does not hold up the others.
#include "platform/clock/RealScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

using platform::RealScheduler;
using platform::Timer;

namespace {

// Counts the program's wake-ups: the timer events the event loop delivers, other than runUntil's own.
class WakeUps final : public QObject {
public:
    WakeUps() { QCoreApplication::instance()->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Timer && receiver->objectName() != QLatin1String("wake"))
            ++count;
        return false;
    }
};

// Runs the event loop until `done` or a generous limit; the timers involved tick every few milliseconds.
bool runUntil(RealScheduler& scheduler, const std::function<bool()>& done) {
    QElapsedTimer limit;
    limit.start();
    // Wakes the loop now and then, so that the limit holds even when no timer fires.
    QTimer wake;
    wake.setObjectName(QStringLiteral("wake"));
    wake.start(50);
    while (!done() && limit.elapsed() < 5000)
        scheduler.doEvents();
    return done();
}

// Starts the timers one after the other; false when that took so long that they may not share a beat.
bool startTogether(std::initializer_list<Timer*> timers) {
    QElapsedTimer took;
    took.start();
    for (Timer* timer : timers)
        timer->setEnabled(true);
    return took.elapsed() < 1;
}

} // namespace

#define START_TOGETHER(...)                                                                                            \
    if (!startTogether({__VA_ARGS__}))                                                                                 \
    QSKIP("the machine stalled while the timers started")

class TstRealScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timersOfOneIntervalShareABeat();
    void timerStartedBetweenBeatsJoinsThem();
    void beatFiresEachTimerOnce();
    void multipleFiresOnEveryNthBeat();
    void multipleKeepsItsTickWhenItsBeatStops();
    void timerChangedByAnotherDueWithItDoesNotFire_data();
    void timerChangedByAnotherDueWithItDoesNotFire();
    void waitingHandlerLetsTheRestOfItsBeatRun();
};

// Timers of one interval, and of its multiples, wake the program once a beat; what is left running after some stop
// still wakes it only once a tick.
void TstRealScheduler::timersOfOneIntervalShareABeat() {
    RealScheduler s;
    int aFired = 0;
    int bFired = 0;
    int cFired = 0;
    int dFired = 0;
    Timer a(s, 25, [&] { ++aFired; });
    Timer b(s, 25, [&] { ++bFired; });
    Timer c(s, 100, [&] { ++cFired; });
    Timer d(s, 130, [&] { ++dFired; });
    Timer clock(s, 1000, [] {}); // too rare a multiple to share a beat: it keeps a timer of its own
    WakeUps wakeUps;
    START_TOGETHER(&a, &b, &c, &d, &clock);
    QVERIFY(runUntil(s, [&] { return aFired >= 8; }));
    QVERIFY2(wakeUps.count <= aFired + dFired + 1, qPrintable(QString::number(wakeUps.count)));
    // b goes on in the beat a leaves.
    a.setEnabled(false);
    clock.setEnabled(false);
    wakeUps.count = 0;
    bFired = dFired = 0;
    QVERIFY(runUntil(s, [&] { return bFired >= 8; }));
    QVERIFY2(wakeUps.count <= bFired + dFired + 1, qPrintable(QString::number(wakeUps.count)));
    // The multiple left alone wakes the program only on its own ticks.
    b.setEnabled(false);
    d.setEnabled(false);
    wakeUps.count = 0;
    cFired = 0;
    QVERIFY(runUntil(s, [&] { return cFired >= 2; }));
    QVERIFY2(wakeUps.count <= cFired + 1, qPrintable(QString::number(wakeUps.count)));
}

// A timer started between another's ticks at its interval, or a multiple of it, waits for the next beat: one wake-up
// a beat, and never a tick before its own interval has passed.
void TstRealScheduler::timerStartedBetweenBeatsJoinsThem() {
    for (const int interval : {20, 60}) {
        RealScheduler s;
        QElapsedTimer since;
        int aFired = 0;
        std::int64_t bStarted = -1;
        std::int64_t bFirst = -1;
        int bFired = 0;
        Timer a(s, 20, [&] { ++aFired; });
        Timer b(s, interval, [&] {
            if (++bFired == 1)
                bFirst = since.elapsed();
        });
        // Starts b 7 ms into a's beat.
        Timer starter(s, 27, [&] {
            starter.setEnabled(false);
            bStarted = since.elapsed();
            b.setEnabled(true);
        });
        since.start();
        START_TOGETHER(&a, &starter);
        QVERIFY(runUntil(s, [&] { return bStarted >= 0; }));
        WakeUps wakeUps;
        aFired = 0;
        QVERIFY(runUntil(s, [&] { return bFired >= 2 && aFired >= 8; }));
        QVERIFY2(bFirst - bStarted >= interval, qPrintable(QString::number(bFirst - bStarted)));
        QVERIFY2(wakeUps.count <= aFired + 1,
                 qPrintable(QStringLiteral("%1 wake-ups, %2 beats").arg(wakeUps.count).arg(aFired)));
    }
}

void TstRealScheduler::beatFiresEachTimerOnce() {
    RealScheduler s;
    QString log;
    Timer a(s, 5, [&] { log += 'a'; });
    Timer b(s, 5, [&] { log += 'b'; });
    START_TOGETHER(&a, &b);
    QVERIFY(runUntil(s, [&] { return log.size() >= 6; }));
    QCOMPARE(log.left(6), QStringLiteral("ababab"));
}

void TstRealScheduler::multipleFiresOnEveryNthBeat() {
    RealScheduler s;
    QString log;
    Timer a(s, 5, [&] { log += 'a'; });
    Timer c(s, 20, [&] { log += 'c'; });
    WakeUps wakeUps;
    START_TOGETHER(&a, &c);
    QVERIFY(runUntil(s, [&] { return log.size() >= 10; }));
    QCOMPARE(log.left(10), QStringLiteral("aaaacaaaac"));
    // The multiple's ticks wake the program with a's.
    QVERIFY2(wakeUps.count <= log.count(QLatin1Char('a')) + 1, qPrintable(QString::number(wakeUps.count)));
}

void TstRealScheduler::multipleKeepsItsTickWhenItsBeatStops() {
    RealScheduler s;
    QElapsedTimer since;
    std::int64_t firstTick = -1;
    int beats = 0;
    int cFired = 0;
    Timer c(s, 40, [&] {
        ++cFired;
        if (firstTick < 0)
            firstTick = since.elapsed();
    });
    Timer a(s, 10, [&] {
        if (++beats == 2)
            a.setEnabled(false);
    });
    since.start();
    START_TOGETHER(&a, &c);
    QVERIFY(runUntil(s, [&] { return firstTick >= 0; }));
    // Stopped at 20 ms, the beat leaves the multiple its tick at 40 ms: not sooner.
    QVERIFY2(firstTick >= 38, qPrintable(QString::number(firstTick)));
    // From then on only its own ticks wake the program, not the stopped beat's.
    WakeUps wakeUps;
    cFired = 0;
    QVERIFY(runUntil(s, [&] { return cFired >= 2; }));
    QVERIFY2(wakeUps.count <= cFired + 1, qPrintable(QString::number(wakeUps.count)));
}

// A handler that stops, restarts or destroys another timer due on the same wake-up: that one does not fire then (a
// restarted timer begins a whole new period).
void TstRealScheduler::timerChangedByAnotherDueWithItDoesNotFire_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("stopped") << QStringLiteral("stop");
    QTest::newRow("restarted") << QStringLiteral("restart");
    QTest::newRow("destroyed") << QStringLiteral("destroy");
}

void TstRealScheduler::timerChangedByAnotherDueWithItDoesNotFire() {
    QFETCH(QString, change);
    RealScheduler s;
    int fired = 0;
    bool changed = false;
    auto b = std::make_unique<Timer>(s, 5, [&] { ++fired; });
    Timer a(s, 5, [&] {
        if (changed)
            return;
        changed = true;
        if (change == QLatin1String("destroy")) {
            b.reset();
            return;
        }
        b->setEnabled(false);
        if (change == QLatin1String("restart"))
            b->setEnabled(true);
    });
    START_TOGETHER(&a, b.get());
    QVERIFY(runUntil(s, [&] { return changed; }));
    QCOMPARE(fired, 0);
}

void TstRealScheduler::waitingHandlerLetsTheRestOfItsBeatRun() {
    RealScheduler s;
    int othersFired = 0;
    bool waited = false;
    Timer other(s, 5, [&] { ++othersFired; });
    Timer waiting(s, 5, [&] {
        if (waited)
            return;
        waited = true;
        const int before = othersFired;
        QVERIFY(runUntil(s, [&] { return othersFired >= before + 3; }));
    });
    START_TOGETHER(&waiting, &other);
    QVERIFY(runUntil(s, [&] { return waited; }));
}

QTEST_GUILESS_MAIN(TstRealScheduler)
#include "tst_realscheduler.moc"
