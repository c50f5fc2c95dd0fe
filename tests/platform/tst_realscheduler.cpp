// Timers on the Qt event loop: timers of one interval started together share one wake-up, and a handler waiting
// in a nested event loop does not hold up the others.
#include "platform/RealScheduler.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using platform::RealScheduler;
using platform::Timer;

namespace {

// Runs the event loop until `done` or a generous limit; the timers involved tick every few milliseconds.
bool runUntil(RealScheduler& scheduler, const std::function<bool()>& done) {
    QElapsedTimer limit;
    limit.start();
    // Wakes the loop now and then, so that the limit holds even when no timer fires.
    QTimer wake;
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

#define START_TOGETHER(...)                                                                                          \
    if (!startTogether({__VA_ARGS__}))                                                                               \
    QSKIP("the machine stalled while the timers started")

class TstRealScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timersOfOneIntervalShareABeat();
    void beatFiresEachTimerOnce();
    void timerStoppedByAnotherOfItsBeatDoesNotFire();
    void waitingHandlerLetsTheRestOfItsBeatRun();
};

void TstRealScheduler::timersOfOneIntervalShareABeat() {
    RealScheduler s;
    Timer a(s, 25, [] {});
    Timer b(s, 25, [] {});
    Timer c(s, 100, [] {});
    START_TOGETHER(&a, &b, &c);
    QCOMPARE(s.beats(), 2u);
    a.setEnabled(false);
    QCOMPARE(s.beats(), 2u);
    b.setEnabled(false);
    QCOMPARE(s.beats(), 1u);
    // An interval changed restarts the period in a beat of its own.
    c.setInterval(50);
    QCOMPARE(s.beats(), 1u);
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

void TstRealScheduler::timerStoppedByAnotherOfItsBeatDoesNotFire() {
    RealScheduler s;
    int fired = 0;
    Timer b(s, 5, [&] { ++fired; });
    Timer a(s, 5, [&] { b.setEnabled(false); });
    START_TOGETHER(&a, &b);
    QVERIFY(runUntil(s, [&] { return !b.enabled(); }));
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
