// Single instance with real processes: hand-over, a stale endpoint after a kill, simultaneous starts, privacy,
// unusable runtime folders and senders that are not ours.
#include "platform/process/SingleInstance.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

const QString Key = QStringLiteral("KivoraTestInstance");

// One line for what a later start handed over.
QByteArray describe(const platform::Activation& activation) {
    QByteArray line = "activated " + QByteArray::number(activation.code);
    if (!activation.activationToken.isEmpty())
        line += " token " + activation.activationToken;
    if (!activation.startupId.isEmpty())
        line += " startup " + activation.startupId;
    return line;
}

// Child mode: claim the instance; the running copy reports each activation it receives, a later copy reports the
// hand-over.
int runChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::SingleInstance instance(Key);
    const bool running = instance.claim(platform::launchActivation(65), [&app](const platform::Activation& later) {
        std::printf("%s\n", describe(later).constData());
        std::fflush(stdout);
        if (later.code == 67) // the test is done with this copy
            app.quit();
    });
    std::printf(running ? "running\n" : "handed-over\n");
    std::fflush(stdout);
    if (!running)
        return 0;
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}

// Whether the event loop found anything to do. Not checked by the sanitizer: with every descriptor in use its type
// check cannot read memory (it needs a pipe for that) and takes any object for a broken one.
__attribute__((no_sanitize("vptr"))) bool eventLoopHadWork(QAbstractEventDispatcher* dispatcher) {
    return dispatcher->processEvents(QEventLoop::AllEvents);
}

} // namespace

class TstSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void laterStartHandsOverAndExits();
    void laterStartHandsOverItsLaunchTokens();
    void messageInPiecesIsReadWhole();
    void endpointOfAKilledCopyIsTakenOver();
    void simultaneousStartsLeaveOneRunning();
    void unusableRuntimeFolderFallsBack_data();
    void unusableRuntimeFolderFallsBack();
    void runsWithoutAnyPrivateFolder();
    void floodGetsOneActivation();
    void outOfDescriptorsBacksOff();

private:
    QProcess* start(const QString& runtimeDir = {}, const QString& tempDir = {}, const QStringList& variables = {});
    static bool waitForLine(QProcess* p, const QByteArray& line);
    // A connection to the running copy's channel, as any process of the user may make; -1 when refused.
    int connectToChannel() const;

    std::unique_ptr<QTemporaryDir> runtimeDir_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

void TstSingleInstance::init() {
    runtimeDir_ = std::make_unique<QTemporaryDir>();
}

void TstSingleInstance::cleanup() {
    for (auto& p : processes_) {
        p->kill();
        p->waitForFinished();
    }
    processes_.clear();
}

QProcess* TstSingleInstance::start(const QString& runtimeDir, const QString& tempDir, const QStringList& variables) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    for (const QString& variable : variables)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.isEmpty() ? runtimeDir_->path() : runtimeDir);
    env.insert(QStringLiteral("TMPDIR"), tempDir.isEmpty() ? runtimeDir_->path() : tempDir);
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    processes_.push_back(std::move(p));
    return processes_.back().get();
}

bool TstSingleInstance::waitForLine(QProcess* p, const QByteArray& line) {
    for (int i = 0; i < 100; ++i) {
        if (p->canReadLine() || p->waitForReadyRead(100)) {
            while (p->canReadLine())
                if (p->readLine().trimmed() == line)
                    return true;
        }
        if (p->state() == QProcess::NotRunning && !p->canReadLine())
            return false;
    }
    return false;
}

int TstSingleInstance::connectToChannel() const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(runtimeDir_->filePath(Key));
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    ::close(fd);
    return -1;
}

void TstSingleInstance::laterStartHandsOverAndExits() {
    QProcess* first = start();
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
    QCOMPARE(st.st_mode & 077, 0u);
}

// The launcher's tokens travel with the code; a token the channel cannot carry stays behind, the code does not.
void TstSingleInstance::laterStartHandsOverItsLaunchTokens() {
    QProcess* first = start();
    QVERIFY(waitForLine(first, "running"));
    QProcess* wayland = start({}, {}, {QStringLiteral("XDG_ACTIVATION_TOKEN=mutter-3f9a")});
    QVERIFY(wayland->waitForFinished(5000));
    QVERIFY(waitForLine(first, "activated 65 token mutter-3f9a"));
    QProcess* both = start(
        {}, {},
        {QStringLiteral("XDG_ACTIVATION_TOKEN=kwin-2"), QStringLiteral("DESKTOP_STARTUP_ID=xfwm4-1-host_TIME991")});
    QVERIFY(both->waitForFinished(5000));
    QVERIFY(waitForLine(first, "activated 65 token kwin-2 startup xfwm4-1-host_TIME991"));
    QProcess* unsendable = start({}, {}, {QStringLiteral("XDG_ACTIVATION_TOKEN=") + QString(300, QLatin1Char('t'))});
    QVERIFY(unsendable->waitForFinished(5000));
    QVERIFY(waitForLine(first, "activated 65"));
}

// A sender's message may come in more than one read: the running copy waits for its end before it acts.
void TstSingleInstance::messageInPiecesIsReadWhole() {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_->path()));
    platform::SingleInstance instance(Key);
    std::vector<platform::Activation> received;
    QVERIFY(instance.claim({65, {}, {}}, [&](const platform::Activation& later) { received.push_back(later); }));
    const int client = connectToChannel();
    QVERIFY(client >= 0);
    const auto settle = [] {
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
    };
    QCOMPARE(::send(client, "ATsway-", 7, MSG_NOSIGNAL), 7);
    settle();
    QVERIFY(received.empty());
    QCOMPARE(::send(client, "12\n", 3, MSG_NOSIGNAL), 3);
    ::close(client);
    for (int round = 0; round < 100 && received.empty(); ++round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCOMPARE(received.size(), std::size_t(1));
    QCOMPARE(received.front(), (platform::Activation{65, "sway-12", {}}));
}

void TstSingleInstance::endpointOfAKilledCopyIsTakenOver() {
    QProcess* first = start();
    QVERIFY(waitForLine(first, "running"));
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
        const QByteArray first = p->readLine().trimmed();
        running += first == "running";
        handedOver += first == "handed-over";
    }
    QCOMPARE(running, 1);
    QCOMPARE(handedOver, 5);
}

// A runtime folder the player cannot use, or may not trust, is passed over for a private folder of the game's own in
// the temporary folder; run as root, a folder of another user is such a folder even though root could write there.
void TstSingleInstance::unusableRuntimeFolderFallsBack_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a folder") << "file";
    QTest::newRow("missing") << "missing";
    QTest::newRow("open to others") << "open";
    if (::getuid() == 0)
        QTest::newRow("another user's") << "foreign";
}

void TstSingleInstance::unusableRuntimeFolderFallsBack() {
    QFETCH(QString, kind);
    const QString runtime = runtimeDir_->filePath(QStringLiteral("runtime"));
    const QByteArray name = QFile::encodeName(runtime);
    if (kind == "file")
        QVERIFY(QFile(runtime).open(QIODevice::WriteOnly));
    if (kind == "open" || kind == "foreign") {
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
        QCOMPARE(::chmod(name.constData(), kind == "open" ? 0777 : 0700), 0);
    }
    if (kind == "foreign")
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    const QString temp = runtimeDir_->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkdir(temp));

    QProcess* first = start(runtime, temp);
    QVERIFY(waitForLine(first, "running"));
    QProcess* next = start(runtime, temp);
    QVERIFY(next->waitForFinished(5000));
    QCOMPARE(next->readAll().trimmed(), QByteArray("handed-over"));
    QVERIFY(waitForLine(first, "activated 65"));
    QVERIFY(QFile::exists(temp + QStringLiteral("/kivora-%1/").arg(::getuid()) + Key));
    QVERIFY(!QFile::exists(runtime + QLatin1Char('/') + Key));
}

// Nowhere to put the channel: the game runs all the same and says why a second start will not find it.
void TstSingleInstance::runsWithoutAnyPrivateFolder() {
    const QString nowhere = runtimeDir_->filePath(QStringLiteral("not-a-folder"));
    QVERIFY(QFile(nowhere).open(QIODevice::WriteOnly));
    QProcess* first = start(nowhere, nowhere);
    QVERIFY(waitForLine(first, "running"));
    QVERIFY(first->readAllStandardError().contains("kivora: no single-instance channel"));
}

// A peer that sends a flood gets one message's worth read, and one activation, before it is closed.
void TstSingleInstance::floodGetsOneActivation() {
    QProcess* first = start();
    QVERIFY(waitForLine(first, "running"));
    const auto connectAndSend = [&](const QByteArray& bytes) {
        const int fd = connectToChannel();
        const bool sent =
            fd >= 0 && ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
        ::close(fd);
        return sent;
    };
    QVERIFY(connectAndSend(QByteArray(1000, char(66))));
    QVERIFY(waitForLine(first, "activated 66"));
    QVERIFY(connectAndSend(QByteArray(1, char(67))));
    QVERIFY(first->waitForFinished(5000));
    const int more = int(first->readAll().count("activated 66"));
    QVERIFY2(more == 0, qPrintable(QStringLiteral("%1 more codes of one sender were taken").arg(more)));
    // A copy that ends leaves neither its socket nor its lock file in the runtime folder.
    QCOMPARE(QDir(runtimeDir_->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

// With every descriptor in use, accept fails while the connection keeps waiting: the channel must not wake the
// program again at once, over and over (a core at 100 %, and nothing else got done). Here, in this process, the
// event loop is asked again and again whether it has anything to do.
void TstSingleInstance::outOfDescriptorsBacksOff() {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir_->path()));
    platform::SingleInstance instance(Key);
    QVERIFY(instance.claim({65, {}, {}}, [](const platform::Activation&) {}));
    const int client = connectToChannel();
    QVERIFY(client >= 0);

    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit few = saved;
    few.rlim_cur = rlim_t(::dup(client)) + 1;
    std::vector<int> filling{int(few.rlim_cur) - 1};
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &few), 0);
    for (int fd; (fd = ::dup(client)) >= 0;)
        filling.push_back(fd);
    int busy = 0;
    for (int call = 0; call < 20; ++call)
        busy += eventLoopHadWork(dispatcher);
    for (int fd : filling)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ::close(client);
    QVERIFY2(busy <= 2, qPrintable(QStringLiteral("the event loop had work %1 times in 20").arg(busy)));
}

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TstSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
