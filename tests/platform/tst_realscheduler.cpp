// Timers on the Qt event loop: timers started together at one interval or its multiples share one wake-up, and a
// handler waiting in a nested event loop does not hold up the others.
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
    void multipleFiresOnEveryNthBeat();
    void multipleKeepsItsTickWhenItsBeatStops();
    void timerStoppedByAnotherOfItsBeatDoesNotFire();
    void waitingHandlerLetsTheRestOfItsBeatRun();
};

void TstRealScheduler::timersOfOneIntervalShareABeat() {
    RealScheduler s;
    Timer a(s, 25, [] {});
    Timer b(s, 25, [] {});
    Timer c(s, 100, [] {});
    Timer d(s, 130, [] {});
    Timer clock(s, 1000, [] {}); // too rare a multiple to count beats: its ticks must not move with theirs
    START_TOGETHER(&a, &b, &c, &d, &clock);
    QCOMPARE(s.beats(), 3u);
    clock.setEnabled(false);
    QCOMPARE(s.beats(), 2u);
    a.setEnabled(false);
    QCOMPARE(s.beats(), 2u);
    // The multiple left alone goes on in a beat of its own.
    b.setEnabled(false);
    QCOMPARE(s.beats(), 2u);
    d.setEnabled(false);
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

void TstRealScheduler::multipleFiresOnEveryNthBeat() {
    RealScheduler s;
    QString log;
    Timer a(s, 5, [&] { log += 'a'; });
    Timer c(s, 20, [&] { log += 'c'; });
    START_TOGETHER(&a, &c);
    QCOMPARE(s.beats(), 1u);
    QVERIFY(runUntil(s, [&] { return log.size() >= 10; }));
    QCOMPARE(log.left(10), QStringLiteral("aaaacaaaac"));
}

void TstRealScheduler::multipleKeepsItsTickWhenItsBeatStops() {
    RealScheduler s;
    QElapsedTimer since;
    qint64 firstTick = -1;
    int beats = 0;
    Timer c(s, 40, [&] {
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
    QCOMPARE(s.beats(), 1u);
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
