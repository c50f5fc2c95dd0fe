// rank.dat where the system or another user works against the save: descriptors run out, a file the game may not
// read, a name too long to keep a file aside, another user's link, a kernel interface posing as a file.
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RankTestSupport.h"
#include "ranking/GameResultRules.h"
#include "ranking/RankFile.h"

using namespace ranking;
using namespace ranking_test;

namespace {

constexpr uid_t Nobody = 65534;

// The tables of a game that has just put 张三 at the top of the winners.
RankTables AfterAGame() {
    RankTables tables = DefaultTables();
    const int row = InsertRank(tables, WinnersSide, 1234, 123400);
    tables.RankWinName[row] = QStringLiteral("张三");
    tables.RankHighlightKind = 1;
    tables.RankHighlightRow = std::int16_t(row);
    return tables;
}

bool SaveAGame(const QString& path) {
    RankTables tables = AfterAGame();
    return SaveNewRank(tables, path, WinnersSide, 0);
}

// Nine good lines and one whose number does not fit: a file whose bytes were read and refused.
QByteArray UnreadableBytes() {
    QByteArray bytes;
    for (int line = 0; line < 9; ++line)
        bytes += "n" + QByteArray::number(line) + "\t" + QByteArray::number(900 - line) + "\t1\r\n";
    return bytes + "x\t4294967296\t1\r\n";
}

// No descriptor can be opened while in scope: the next open fails with EMFILE.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit limit = saved_;
        limit.rlim_cur = rlim_t(lowestFree);
        holds_ = lowestFree >= 0 && ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }
    ~NoDescriptorsLeft() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;
    bool holds() const { return holds_; }

private:
    rlimit saved_{};
    bool holds_ = false;
};

// Root reads every file, so as root the process acts as "nobody" while in scope.
class NotRoot {
public:
    NotRoot() : wasRoot_(::geteuid() == 0 && ::seteuid(Nobody) == 0) {}
    ~NotRoot() {
        if (wasRoot_)
            (void)!::seteuid(0);
    }
    NotRoot(const NotRoot&) = delete;
    NotRoot& operator=(const NotRoot&) = delete;

private:
    bool wasRoot_;
};

QByteArray Name(const QString& path) {
    return QFile::encodeName(path);
}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    ::lstat(Name(path).constData(), &st);
    return st.st_mode;
}

} // namespace

class TestRankHostile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Out of descriptors, the save's fresh load failed, the good file was moved aside as unreadable and the write
    // failed too: the folder was left without rank.dat. A file that could not be read is no unreadable file.
    void keepsAFileItCouldNotOpen_data() {
        QTest::addColumn<bool>("descriptorsRunOut"); // else the game may not read the file
        QTest::newRow("descriptors run out") << true;
        QTest::newRow("no permission to read") << false;
    }
    void keepsAFileItCouldNotOpen() {
        QFETCH(bool, descriptorsRunOut);
        QTemporaryDir dir;
        QVERIFY(::chmod(Name(dir.path()).constData(), 0777) == 0);
        const QString rankFile = dir.filePath("rank.dat");
        const QByteArray before = Gb18030("李四\t2000\t200000\r\n");
        QVERIFY(WriteFile(rankFile, before));
        bool saved = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^kivora: the rank tables could not be saved to "));
        if (descriptorsRunOut) {
            NoDescriptorsLeft none;
            QVERIFY(none.holds());
            saved = SaveAGame(rankFile);
        } else {
            QVERIFY(::chmod(Name(rankFile).constData(), 0222) == 0);
            NotRoot player;
            saved = SaveAGame(rankFile);
        }
        ::chmod(Name(rankFile).constData(), 0644);
        QVERIFY(!saved);
        QCOMPARE(ReadFile(rankFile), before);
        QCOMPARE(FolderEntries(dir.path()), QStringList{"rank.dat"});
    }

    // The unreadable file could not be renamed aside (the folder's path leaves no room for the longer name): the
    // save went on and its rows were gone.
    void keepsAnUnreadableFileItCannotMoveAside() {
        QTemporaryDir dir;
        // Deep enough that "rank.dat.bak-<random>" still fits PATH_MAX and "rank.dat.unreadable-<date>" does not.
        QByteArray folder = Name(dir.path());
        const qsizetype wanted = PATH_MAX - 1 - qsizetype(sizeof "/rank.dat.bak-1234567") + 1;
        while (folder.size() < wanted) {
            const qsizetype left = wanted - folder.size();
            folder += '/' + QByteArray(left > 202 ? 200 : left - 1, 'd');
            QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        }
        const QString rankFile = QFile::decodeName(folder) + "/rank.dat";
        QVERIFY(WriteFile(rankFile, UnreadableBytes()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^kivora: the rank tables could not be saved to "));
        QVERIFY(!SaveAGame(rankFile));
        QCOMPARE(ReadFile(rankFile), UnreadableBytes());
        QCOMPARE(FolderEntries(QFile::decodeName(folder)), QStringList{"rank.dat"});
    }

    // In a folder shared with another user, that user's link led root to a file only root may read: its rows
    // showed and went into a new rank.dat of mode 0644. The kernel's rule for sticky folders decides which links
    // are followed: a link in a folder others may write is followed only if it is the player's or the folder
    // owner's.
    void followsOnlyTrustedLinks_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<uid_t>("folderOwner");
        QTest::addColumn<uid_t>("linkOwner");
        QTest::addColumn<bool>("followed");
        QTest::newRow("another user's link in a shared folder") << 0777 << uid_t(0) << Nobody << false;
        QTest::newRow("another user's link in a sticky folder") << 01777 << uid_t(0) << Nobody << false;
        QTest::newRow("the folder owner's link") << 0777 << Nobody << Nobody << true;
        QTest::newRow("the player's own link") << 0777 << Nobody << uid_t(0) << true;
        QTest::newRow("another user's link in the player's folder") << 0755 << uid_t(0) << Nobody << true;
    }
    void followsOnlyTrustedLinks() {
        QFETCH(int, folderMode);
        QFETCH(uid_t, folderOwner);
        QFETCH(uid_t, linkOwner);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("only root can make a link another user owns");
        QTemporaryDir secrets;
        const QString secret = secrets.filePath("secret");
        const QByteArray secretRows = "secret\t1\t1\r\n";
        QVERIFY(WriteFile(secret, secretRows));
        QVERIFY(::chmod(Name(secret).constData(), 0600) == 0);
        QTemporaryDir dir;
        const QString rankFile = dir.filePath("rank.dat");
        QVERIFY(::chown(Name(dir.path()).constData(), folderOwner, folderOwner) == 0);
        QVERIFY(::chmod(Name(dir.path()).constData(), mode_t(folderMode)) == 0);
        QVERIFY(::symlink(Name(secret).constData(), Name(rankFile).constData()) == 0);
        QVERIFY(::lchown(Name(rankFile).constData(), linkOwner, linkOwner) == 0);

        RankTables loaded;
        QCOMPARE(LoadRanks(loaded, rankFile), followed);
        QCOMPARE(loaded.RankWinName[0], followed ? QStringLiteral("secret") : QString());
        if (!followed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^kivora: the rank tables could not be saved to "));
        QCOMPARE(SaveAGame(rankFile), followed);
        // What the save wrote is no more readable by others than the file it read.
        QCOMPARE(ModeOf(rankFile) & 077, followed ? mode_t(0) : mode_t(077));
        if (!followed)
            QCOMPARE(ReadFile(secret), secretRows);
    }

    // A link to the kernel's log, as root: the read blocked for ever and the start with it. A file that would
    // make the game wait is no rank file.
    void neverWaitsOnAKernelInterface() {
        if (::access("/proc/kmsg", R_OK) != 0)
            QSKIP("/proc/kmsg cannot be read here");
        QTemporaryDir dir;
        const QString rankFile = dir.filePath("rank.dat");
        QVERIFY(::symlink("/proc/kmsg", Name(rankFile).constData()) == 0);
        RankTables loaded;
        QVERIFY(!LoadRanks(loaded, rankFile));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^kivora: the rank tables could not be saved to "));
        QVERIFY(!SaveAGame(rankFile));
        QVERIFY(S_ISLNK(ModeOf(rankFile)));
    }
};

QTEST_GUILESS_MAIN(TestRankHostile)
#include "tst_rankhostile.moc"
