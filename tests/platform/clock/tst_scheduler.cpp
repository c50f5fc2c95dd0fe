// Virtual time: due order, restarts, re-entrancy and letting events run.
#include "platform/clock/Scheduler.h"

#include <QTest>

using platform::Timer;
using platform::VirtualScheduler;

// Runs timers on a clock that moves only when the test calls advance, doEvents or runUntil, so the
// times and counts expected are exact. Handlers record what fired, and the tests compare that
// record with the schedule.
class TstScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firesInDueOrder();
    void enablingRestartsThePeriod();
    void handlerIsNotReentered();
    void doEventsFiresNextDueTimer();
    void runUntilStopsAtTheStepLimit();
};

void TstScheduler::firesInDueOrder() {
    VirtualScheduler s;
    QStringList log;
    Timer fast(s, 25, [&] { log << QStringLiteral("f%1").arg(s.nowMs()); });
    Timer slow(s, 60, [&] { log << QStringLiteral("s%1").arg(s.nowMs()); });
    fast.setEnabled(true);
    slow.setEnabled(true);
    // The end is included: the fast timer's fourth tick, due exactly at 100, still fires.
    s.advance(100);
    QCOMPARE(log, QStringList({"f25", "f50", "s60", "f75", "f100"}));
}

void TstScheduler::enablingRestartsThePeriod() {
    VirtualScheduler s;
    int fired = 0;
    Timer t(s, 100, [&] { ++fired; });
    t.setEnabled(true);
    s.advance(90);
    // Switched on again at 90, the timer is next due at 190, not at 100.
    t.setEnabled(false);
    t.setEnabled(true);
    s.advance(90);
    QCOMPARE(fired, 0);
    s.advance(10);
    QCOMPARE(fired, 1);
    // A new interval also starts a new period, from 190 to 240.
    t.setInterval(50);
    s.advance(49);
    QCOMPARE(fired, 1);
    s.advance(1);
    QCOMPARE(fired, 2);
}

void TstScheduler::handlerIsNotReentered() {
    VirtualScheduler s;
    int depth = 0;
    int maxDepth = 0;
    int other = 0;
    Timer busy(s, 10);
    Timer tick(s, 10, [&] { ++other; });
    busy.setHandler([&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        // Time moves on inside the handler, so busy falls due again while it is still running. It
        // must be passed over, while tick goes on firing.
        for (int i = 0; i < 5; ++i)
            s.doEvents();
        --depth;
    });
    busy.setEnabled(true);
    tick.setEnabled(true);
    s.advance(10);
    QCOMPARE(maxDepth, 1);
    QVERIFY(other >= 5);
}

void TstScheduler::doEventsFiresNextDueTimer() {
    VirtualScheduler s;
    QVERIFY(!s.doEvents());
    bool posted = false;
    s.post([&] { posted = true; });
    QVERIFY(s.doEvents());
    QVERIFY(posted);
    int fired = 0;
    Timer t(s, 1000, [&] { ++fired; });
    t.setEnabled(true);
    // With nothing due yet, the clock jumps ahead to the timer.
    QVERIFY(s.doEvents());
    QCOMPARE(fired, 1);
    QCOMPARE(s.nowMs(), 1000);
}

void TstScheduler::runUntilStopsAtTheStepLimit() {
    VirtualScheduler s;
    int fired = 0;
    Timer t(s, 1, [&] { ++fired; });
    t.setEnabled(true);
    QVERIFY(!s.runUntil([] { return false; }, 50));
    QCOMPARE(fired, 50);
    // The step limit counts anew for each call: ten more ticks suffice.
    QVERIFY(s.runUntil([&] { return fired >= 60; }, 50));
}

QTEST_GUILESS_MAIN(TstScheduler)
#include "tst_scheduler.moc"
