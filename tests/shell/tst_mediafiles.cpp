// Media files: written once as hidden read-only files, stale or planted files never played, links never followed.
#include "assets/movies/MediaResources.h"
#include "platform/files/Files.h"
#include "platform/movie/Movie.h"
#include "shell/ModFileAttrib.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"
#include "support/TestRuntime.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    f.setPermissions(permissions);
}

} // namespace

class TstMediaFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesEveryResourceReadOnly_data();
    void writesEveryResourceReadOnly();
    void staleReadOnlyFileIsKeptThenDeleted();
    void plantedMoviePlaysAsTheProgramsOwn();
    void unwritableFolderFailsQuietly();
    void plantedLinkLeavesItsTargetAlone_data();
    void plantedLinkLeavesItsTargetAlone();
    void plantedPipeNeitherHangsNorStays();
    void anotherCopysMovieStaysUntilItsDone();
    void filesOfTheRunAreDeletedAtOnce();
};

void TstMediaFiles::writesEveryResourceReadOnly_data() {
    QTest::addColumn<int>("id");
    for (int id : {101, 102, 103, 104, 106, 107, 108, 109, 110, 111, 112})
        QTest::addRow("%d", id) << id;
}

void TstMediaFiles::writesEveryResourceReadOnly() {
    QFETCH(int, id);
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), {});
    const QString path = dir.filePath(QStringLiteral("movie.swf"));
    QVERIFY(ModRunMain::WriteResFile(program, id, QStringLiteral("CUSTOM"), path));
    QCOMPARE(contents(path), customResource(id));
    QCOMPARE(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TstMediaFiles::staleReadOnlyFileIsKeptThenDeleted() {
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), {});
    const QString path = dir.filePath(QStringLiteral("Swf_Bye.swf"));
    writeFile(path, "stale", QFile::ReadOwner);
    QVERIFY(ModRunMain::WriteResFile(program, 109, QStringLiteral("CUSTOM"), path));
    QCOMPARE(contents(path), QByteArray("stale"));
    ModFileAttrib::DeleteMediaFile(path);
    QVERIFY(!platform::fileExists(path));
    ModFileAttrib::DeleteMediaFile(path); // already gone: nothing happens
}

// A well-formed movie planted at a movie's name (a farewell that never ends, a notice too heavy to draw) must not
// play: the player shows the movie the program carries.
void TstMediaFiles::plantedMoviePlaysAsTheProgramsOwn() {
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), {});
    const QString path = dir.filePath(QStringLiteral("Swf_Bye.swf"));
    const QString ownCopy = dir.filePath(QStringLiteral("own.swf"));
    writeFile(ownCopy, customResource(109), QFile::ReadOwner);
    const int ownFrames = platform::loadMovie(ownCopy)->frameCount();
    writeFile(path, customResource(108), QFile::ReadOwner);
    QVERIFY(platform::loadMovie(path)->frameCount() != ownFrames);

    QVERIFY(ModRunMain::WriteResFile(program, 109, QStringLiteral("CUSTOM"), path));
    QCOMPARE(platform::loadMovie(path)->frameCount(), ownFrames);
    ModFileAttrib::DeleteMediaFile(path);
    QVERIFY(!platform::fileExists(path));
}

void TstMediaFiles::unwritableFolderFailsQuietly() {
    TestRuntime t;
    QTemporaryDir dir;
    // A folder path that cannot hold files, whatever the user's rights.
    const QString notAFolder = dir.filePath(QStringLiteral("plain-file"));
    writeFile(notAFolder, "x", QFile::ReadOwner | QFile::WriteOwner);
    Program program(t.runtime, notAFolder, {});
    QVERIFY(
        !ModRunMain::WriteResFile(program, 109, QStringLiteral("CUSTOM"), notAFolder + QStringLiteral("/Swf_Bye.swf")));
    ModFileAttrib::DeleteMediaFile(notAFolder + QStringLiteral("/Swf_Bye.swf"));
}

// A link planted at a movie's name leads nowhere: neither its target's content nor its mode changes. A hard link
// gives the target a second name, so a mode change through that name would reach the target.
void TstMediaFiles::plantedLinkLeavesItsTargetAlone_data() {
    QTest::addColumn<bool>("hard");
    QTest::newRow("symbolic link") << false;
    QTest::newRow("hard link") << true;
}

void TstMediaFiles::plantedLinkLeavesItsTargetAlone() {
    QFETCH(bool, hard);
    TestRuntime t;
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    Program program(t.runtime, dir.path(), {});
    const QString victim = (hard ? dir : elsewhere).filePath(QStringLiteral("victim.txt"));
    writeFile(victim, "precious", QFile::ReadOwner | QFile::WriteOwner);
    const QString path = dir.filePath(QStringLiteral("Provider_blink.swf"));
    if (hard)
        QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(path).constData()), 0);
    else
        QVERIFY(QFile::link(victim, path));

    ModRunMain::WriteResFile(program, 108, QStringLiteral("CUSTOM"), path);
    ModFileAttrib::DeleteMediaFile(path);
    QVERIFY(!platform::fileExists(path));
    QCOMPARE(contents(victim), QByteArray("precious"));
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther;
    QCOMPARE(QFile::permissions(victim) & modeBits, QFile::ReadOwner | QFile::WriteOwner);
}

// Opening a pipe waits for its other end: the logo would freeze, and so would every later start.
void TstMediaFiles::plantedPipeNeitherHangsNorStays() {
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), {});
    const QString path = dir.filePath(QStringLiteral("Provider_blink.swf"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);

    ModRunMain::WriteResFile(program, 108, QStringLiteral("CUSTOM"), path);
    ModFileAttrib::DeleteMediaFile(path);
    QVERIFY(!platform::fileExists(path));
}

// Two copies of the game (two users, or two sessions) may share a folder: one copy's end must not take away the
// movies the other still plays. The other copy is a child process holding the file until told to end.
void TstMediaFiles::anotherCopysMovieStaysUntilItsDone() {
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), {});
    const QString path = dir.filePath(QStringLiteral("Button_Sound1.swf"));
    writeFile(path, customResource(103), QFile::ReadOwner);
    int held[2];
    int end[2];
    QCOMPARE(::pipe(held), 0);
    QCOMPARE(::pipe(end), 0);
    const pid_t otherCopy = ::fork();
    if (otherCopy == 0) {
        platform::holdFile(path);
        char byte = 0;
        [[maybe_unused]] const ssize_t told = ::write(held[1], &byte, 1);
        [[maybe_unused]] const ssize_t ended = ::read(end[0], &byte, 1);
        ::_exit(0);
    }
    QVERIFY(otherCopy > 0);
    char byte = 0;
    QCOMPARE(::read(held[0], &byte, 1), ssize_t(1));
    QVERIFY(ModRunMain::WriteResFile(program, 103, QStringLiteral("CUSTOM"), path));

    ModFileAttrib::DeleteMediaFile(path);
    QCOMPARE(contents(path), customResource(103));
    QCOMPARE(::write(end[1], &byte, 1), ssize_t(1));
    int status = 0;
    QCOMPARE(::waitpid(otherCopy, &status, 0), otherCopy);
    ModFileAttrib::DeleteMediaFile(path);
    QVERIFY(!platform::fileExists(path));
    for (const int fd : {held[0], held[1], end[0], end[1]})
        ::close(fd);
}

// An end that skips the screens' unloads still removes every movie file the run used, and nothing else.
void TstMediaFiles::filesOfTheRunAreDeletedAtOnce() {
    TestRuntime t;
    QTemporaryDir dir;
    Program program(t.runtime, dir.path(), {});
    const QString written = dir.filePath(QStringLiteral("Swf_Bye.swf"));
    const QString stale = dir.filePath(QStringLiteral("Swf_win.swf"));
    const QString other = dir.filePath(QStringLiteral("Swf_lose.swf"));
    writeFile(stale, "stale", QFile::ReadOwner);
    writeFile(other, "not used", QFile::ReadOwner);
    QVERIFY(ModRunMain::WriteResFile(program, 109, QStringLiteral("CUSTOM"), written));
    QVERIFY(ModRunMain::WriteResFile(program, 110, QStringLiteral("CUSTOM"), stale));
    ModRunMain::DeleteMediaFilesUsed(program);
    QVERIFY(!platform::fileExists(written));
    QVERIFY(!platform::fileExists(stale));
    QCOMPARE(contents(other), QByteArray("not used"));
}

QTEST_MAIN(TstMediaFiles)
#include "tst_mediafiles.moc"
