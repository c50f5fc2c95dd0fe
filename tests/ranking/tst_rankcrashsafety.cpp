// A save killed at any moment leaves rank.dat holding either the old or the new tables, never a mix or nothing.
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "RankTestSupport.h"
#include "ranking/RankCodec.h"
#include "ranking/RankFile.h"

using namespace ranking;
using namespace ranking_test;

namespace {

// Hundreds of kills at scattered moments, yet a few seconds on a busy machine: each round forks a process.
constexpr int Rounds = 200;

// The child's work: save the two versions in turn forever, one byte on the pipe after each save.
[[noreturn]] void SaveForever(const RankTables& first, const RankTables& second, const QString& path, int pipe) {
    for (;;) {
        SaveRanks(first, path);
        if (::write(pipe, "1", 1) != 1)
            ::_exit(1);
        SaveRanks(second, path);
        if (::write(pipe, "2", 1) != 1)
            ::_exit(1);
    }
}

// Waits until the child has reported `saves` saves; false if it stops reporting for five seconds.
bool AwaitSaves(int pipe, int saves) {
    char byte;
    for (int done = 0; done < saves; ++done) {
        pollfd ready{pipe, POLLIN, 0};
        if (::poll(&ready, 1, 5000) != 1 || ::read(pipe, &byte, 1) != 1)
            return false;
    }
    return true;
}

} // namespace

class TestRankCrashSafety : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedSaveKeepsOldOrNew() {
        // A kill, unlike a power cut, does not wait for the disk: memory-backed files keep hundreds of rounds quick.
        QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/kivora-rank-XXXXXX")
                                                                    : QDir::tempPath() + "/kivora-rank-XXXXXX");
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rank.dat"));
        const RankTables older = DefaultTables();
        RankTables newer = DefaultTables();
        newer.RankWinName.fill(QStringLiteral("新的客户🐂"));
        newer.RankLoseYield.fill(7);
        QVERIFY(SaveRanks(older, path));
        const QByteArray olderBytes = RankFileText(older);
        const QByteArray newerBytes = RankFileText(newer);

        std::mt19937 random(20261213); // fixed: a failure can be replayed
        std::uniform_int_distribution<int> savesBeforeKill(0, 2);
        int killedMidSave = 0;
        for (int round = 0; round < Rounds; ++round) {
            int pipe[2];
            QCOMPARE(::pipe(pipe), 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ::close(pipe[0]);
                SaveForever(newer, older, path, pipe[1]);
            }
            ::close(pipe[1]);
            const bool reported = AwaitSaves(pipe[0], savesBeforeKill(random));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ::close(pipe[0]);
            QVERIFY2(reported, "the saving child stopped reporting");

            const QByteArray bytes = ReadFile(path);
            QVERIFY2(bytes == olderBytes || bytes == newerBytes, qPrintable(QStringLiteral("round %1").arg(round)));
            RankTables loaded;
            QVERIFY(LoadRanks(loaded, path));
            QVERIFY(AllRows(loaded) == AllRows(older) || AllRows(loaded) == AllRows(newer));
            if (FolderEntries(dir.path()).size() > 1)
                ++killedMidSave;
        }
        qInfo("%d of %d kills landed while the backup was being written", killedMidSave, Rounds);
    }
};

QTEST_GUILESS_MAIN(TestRankCrashSafety)
#include "tst_rankcrashsafety.moc"
