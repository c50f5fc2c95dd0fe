// Single instance with real processes: hand-over, a stale endpoint after a kill, simultaneous starts, privacy.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Also the file name of the socket inside the runtime folder, which the privacy check looks up.
const QString Key = QStringLiteral("KivoraTestInstance");

// Child mode: claim the instance; the running copy reports each code it receives, a later copy reports the hand-over.
int runChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::SingleInstance instance(Key);
    // The code 65 that a later copy passes here is what the running copy prints as "activated 65".
    const bool running = instance.claim(65, [](int code) {
        std::printf("activated %d\n", code);
        // Output to a pipe is block buffered, so without the flush the parent would not see the
        // line while the child runs.
        std::fflush(stdout);
    });
    std::printf(running ? "running\n" : "handed-over\n");
    std::fflush(stdout);
    if (!running)
        return 0;
    // Ends a child whose parent died before cleanup could kill it.
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

class TstSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void laterStartHandsOverAndExits();
    void endpointOfAKilledCopyIsTakenOver();
    void simultaneousStartsLeaveOneRunning();

private:
    // The returned pointer is not owned by the caller and is valid until cleanup.
    QProcess* start();
    static bool waitForLine(QProcess* p, const QByteArray& line);

    std::unique_ptr<QTemporaryDir> runtimeDir_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

void TstSingleInstance::init() {
    // A new folder for each test keeps its endpoint apart from those of other tests and of the
    // user's session.
    runtimeDir_ = std::make_unique<QTemporaryDir>();
}

void TstSingleInstance::cleanup() {
    for (auto& p : processes_) {
        p->kill();
        // Waiting makes sure the child is gone before its QProcess is destroyed and the next test
        // begins.
        p->waitForFinished();
    }
    processes_.clear();
}

QProcess* TstSingleInstance::start() {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_->path());
    p->setProcessEnvironment(env);
    // Runs this same executable again; main sends it to runChild.
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    processes_.push_back(std::move(p));
    return processes_.back().get();
}

bool TstSingleInstance::waitForLine(QProcess* p, const QByteArray& line) {
    // Up to 100 waits of 100 ms, about ten seconds for a silent child. Lines read on the way are
    // consumed, so a repeated wait for the same text needs a new line.
    for (int i = 0; i < 100; ++i) {
        if (p->canReadLine() || p->waitForReadyRead(100)) {
            while (p->canReadLine())
                if (p->readLine().trimmed() == line)
                    return true;
        }
        // An exited child with no line left to read cannot deliver it any more, so there is no
        // point in waiting on.
        if (p->state() == QProcess::NotRunning && !p->canReadLine())
            return false;
    }
    return false;
}

void TstSingleInstance::laterStartHandsOverAndExits() {
    QProcess* first = start();
    // The first copy must hold the instance before another starts, otherwise either could win.
    QVERIFY(waitForLine(first, "running"));
    // Every later start is heard, not only the first.
    for (int later = 0; later < 3; ++later) {
        QProcess* next = start();
        QVERIFY(next->waitForFinished(5000));
        QCOMPARE(next->exitCode(), 0);
        QCOMPARE(next->readAll().trimmed(), QByteArray("handed-over"));
        QVERIFY(waitForLine(first, "activated 65"));
    }

    // Only this user can reach the channel: the socket lives in a folder no one else may enter.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(runtimeDir_->filePath(Key)).constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    // The mask keeps the group and other bits, all of which must be clear: 0755 would leave 055
    // and fail.
    QCOMPARE(st.st_mode & 077, 0u);
}

void TstSingleInstance::endpointOfAKilledCopyIsTakenOver() {
    QProcess* first = start();
    QVERIFY(waitForLine(first, "running"));
    // A killed process runs no destructors, so its socket file stays behind for the next copy to
    // deal with.
    first->kill();
    QVERIFY(first->waitForFinished());
    QProcess* next = start();
    QVERIFY(waitForLine(next, "running"));
}

void TstSingleInstance::simultaneousStartsLeaveOneRunning() {
    std::vector<QProcess*> starts;
    for (int i = 0; i < 6; ++i)
        starts.push_back(start());
    int running = 0;
    int handedOver = 0;
    for (QProcess* p : starts) {
        QVERIFY(p->waitForReadyRead(10000));
        // Only the first line tells the role, since the running copy may print activations after
        // it.
        const QByteArray first = p->readLine().trimmed();
        running += first == "running";
        handedOver += first == "handed-over";
    }
    // Six starts must split into one and five; two running copies or a silent child would break
    // the sums.
    QCOMPARE(running, 1);
    QCOMPARE(handedOver, 5);
}

int main(int argc, char** argv) {
    // Checked before Qt Test sees the arguments, as it would reject the unknown option.
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TstSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
