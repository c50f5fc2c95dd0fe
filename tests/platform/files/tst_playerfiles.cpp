// Where the player's files go: beside a writable program, else in the user's folders, created private; the
// starting tables in the installed data folder are read only until the player has tables of their own.
#include "platform/files/PlayerFiles.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace platform;

namespace {

mode_t modeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Sets or clears a variable for the life of the object.
class Env {
public:
    Env(const char* name, const QString& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~Env() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

} // namespace

class TstPlayerFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writableProgramFolderKeepsEverythingBeside();
    void theInstalledFolderIsNeverThePlayers();
    void installedProgramUsesTheUsersFolders_data();
    void installedProgramUsesTheUsersFolders();
    void startingTablesAreReadUntilThePlayerHasTheirOwn();
    void aFolderThatCannotBeHadLeavesTheOther_data();
    void aFolderThatCannotBeHadLeavesTheOther();
    void existingFoldersKeepTheirModes();
};

void TstPlayerFiles::writableProgramFolderKeepsEverythingBeside() {
    QTemporaryDir program;
    const PlayerFiles files =
        playerFilesFor(program.path(), {QStringLiteral("/usr/games"), QStringLiteral("/usr/share/games/kivora")});
    QCOMPARE(files.mediaFolder, program.path());
    QCOMPARE(files.rankFile, program.filePath(QStringLiteral("rank.dat")));
    QVERIFY(files.startingRankFile.isEmpty());
    QCOMPARE(files.rankFileToRead(), files.rankFile);
}

// Root may write /usr/games, so a writable folder alone does not make it the player's; the starting tables are
// data, read from the installed data folder and not from beside the program.
void TstPlayerFiles::theInstalledFolderIsNeverThePlayers() {
    QTemporaryDir home;
    QTemporaryDir program;
    QTemporaryDir data;
    const Env dataVar("XDG_DATA_HOME", home.filePath(QStringLiteral("data")));
    const Env runtimeVar("XDG_RUNTIME_DIR", home.path());
    const PlayerFiles files = playerFilesFor(program.path(), {program.path() + QStringLiteral("/."), data.path()});
    QCOMPARE(files.rankFile, home.filePath(QStringLiteral("data/kivora/rank.dat")));
    QCOMPARE(files.startingRankFile, data.filePath(QStringLiteral("rank.dat")));
}

void TstPlayerFiles::installedProgramUsesTheUsersFolders_data() {
    // Paths below the temporary home; a null data home or runtime folder leaves the variable unset.
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("rankFolder");
    QTest::addColumn<QString>("mediaFolder");
    QTest::newRow("XDG_DATA_HOME") << "xdg/data"
                                   << "run"
                                   << "xdg/data/kivora"
                                   << "run/kivora";
    QTest::newRow("unset: ~/.local/share") << QString() << "run"
                                           << ".local/share/kivora"
                                           << "run/kivora";
    QTest::newRow("relative: ~/.local/share") << "!relative"
                                              << "run"
                                              << ".local/share/kivora"
                                              << "run/kivora";
}

void TstPlayerFiles::installedProgramUsesTheUsersFolders() {
    QFETCH(QString, dataHome);
    QFETCH(QString, runtime);
    QFETCH(QString, rankFolder);
    QFETCH(QString, mediaFolder);
    QTemporaryDir home;
    QTemporaryDir program;
    QVERIFY(QDir(home.path()).mkpath(runtime));
    // A runtime folder is the user's alone; one that others may enter is passed over.
    QVERIFY(QFile::setPermissions(home.filePath(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const Env homeVar("HOME", home.path());
    const Env dataVar("XDG_DATA_HOME", dataHome.isNull()          ? QString()
                                       : dataHome.startsWith('!') ? dataHome.mid(1)
                                                                  : home.filePath(dataHome));
    const Env runtimeVar("XDG_RUNTIME_DIR", home.filePath(runtime));

    const PlayerFiles files = playerFilesOfUser(program.path(), QStringLiteral("/usr/share/games/kivora"));
    QCOMPARE(files.rankFile, home.filePath(rankFolder) + QStringLiteral("/rank.dat"));
    QCOMPARE(files.mediaFolder, home.filePath(mediaFolder));
    // Every folder made on the way is the user's alone.
    for (QString folder = home.filePath(rankFolder); folder != home.path(); folder = QFileInfo(folder).path())
        QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(files.mediaFolder), mode_t(0700));
}

void TstPlayerFiles::startingTablesAreReadUntilThePlayerHasTheirOwn() {
    QTemporaryDir home;
    QTemporaryDir program;
    const Env dataVar("XDG_DATA_HOME", home.filePath(QStringLiteral("data")));
    const Env runtimeVar("XDG_RUNTIME_DIR", home.path());
    QTemporaryDir data;
    const PlayerFiles files = playerFilesOfUser(program.path(), data.path());
    QCOMPARE(files.rankFileToRead(), data.filePath(QStringLiteral("rank.dat")));
    touch(files.rankFile);
    QCOMPARE(files.rankFileToRead(), files.rankFile);
}

void TstPlayerFiles::aFolderThatCannotBeHadLeavesTheOther_data() {
    // "blocked": below a plain file, where no folder can be made.
    QTest::addColumn<bool>("dataBlocked");
    QTest::addColumn<bool>("runtimeBlocked");
    QTest::addColumn<QString>("rankFolder");
    QTest::addColumn<QString>("mediaFolder");
    QTest::newRow("no data folder: both in the runtime folder") << true << false << "run/kivora"
                                                                << "run/kivora";
    QTest::newRow("no runtime folder: both in the data folder") << false << true << "data/kivora"
                                                                << "data/kivora";
    QTest::newRow("neither: the program's folder, where writes fail") << true << true << "program"
                                                                      << "program";
}

void TstPlayerFiles::aFolderThatCannotBeHadLeavesTheOther() {
    QFETCH(bool, dataBlocked);
    QFETCH(bool, runtimeBlocked);
    QFETCH(QString, rankFolder);
    QFETCH(QString, mediaFolder);
    QTemporaryDir home;
    touch(home.filePath(QStringLiteral("file")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("run")));
    QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("run")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("program")));
    const QString blocked = home.filePath(QStringLiteral("file"));
    const Env dataVar("XDG_DATA_HOME", dataBlocked ? blocked : home.filePath(QStringLiteral("data")));
    const Env runtimeVar("XDG_RUNTIME_DIR", runtimeBlocked ? blocked : home.filePath(QStringLiteral("run")));
    // Nor the fallback for a runtime folder that cannot be used, a private folder in the temporary folder.
    const Env tempVar("TMPDIR", blocked);

    const PlayerFiles files =
        playerFilesOfUser(home.filePath(QStringLiteral("program")), QStringLiteral("/usr/share/games/kivora"));
    QCOMPARE(files.rankFile, home.filePath(rankFolder) + QStringLiteral("/rank.dat"));
    QCOMPARE(files.mediaFolder, home.filePath(mediaFolder));
}

void TstPlayerFiles::existingFoldersKeepTheirModes() {
    QTemporaryDir home;
    const QString shared = home.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup));
    QVERIFY(makePrivateFolder(shared + QStringLiteral("/a/b")));
    QCOMPARE(modeOf(shared), mode_t(0750));
    QCOMPARE(modeOf(shared + QStringLiteral("/a")), mode_t(0700));
    // Where a file stands in the way no folder can be had.
    touch(home.filePath(QStringLiteral("file")));
    QVERIFY(!makePrivateFolder(home.filePath(QStringLiteral("file/kivora"))));
}

QTEST_GUILESS_MAIN(TstPlayerFiles)
#include "tst_playerfiles.moc"
