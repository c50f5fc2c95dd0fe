// The signals that ask the program to end reach it in the event loop, and only while it listens for them.
#include "platform/process/EndSignals.h"

#include <QCoreApplication>
#include <QTest>
#include <csignal>

namespace {

bool defaultAction(int number) {
    struct sigaction action;
    ::sigaction(number, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

} // namespace

class TstEndSignals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reachesTheEventLoop_data();
    void reachesTheEventLoop();
};

void TstEndSignals::reachesTheEventLoop_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TstEndSignals::reachesTheEventLoop() {
    QFETCH(int, number);
    {
        int received = 0;
        const platform::EndSignals ends([&](int n) { received = n; });
        QVERIFY(!defaultAction(number));
        ::raise(number);
        // Nothing runs inside the signal handler itself.
        QCOMPARE(received, 0);
        QCoreApplication::processEvents();
        QCOMPARE(received, number);
    }
    QVERIFY(defaultAction(number));
}

QTEST_GUILESS_MAIN(TstEndSignals)
#include "tst_endsignals.moc"
