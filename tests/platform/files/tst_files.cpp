// Media-file writing: exclusive creation, read-only mode, links never followed, deletion of the link only; names
// kept as bytes; nothing but regular files opened.
#include "platform/files/FilePaths.h"
#include "platform/files/Files.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform;

namespace {

// Writes, opens, changes and deletes real files through the platform functions, then checks the
// outcome by system calls or QFile where the functions' own answer would not prove enough. Tests
// that touch the disk work in a temporary folder of their own. Modes are read with lstat, which
// describes a link itself and not the file it points to, so tests that ask whether a target
// changed pass the target's own path.
mode_t modeOf(const QString& path) {
    struct stat st;
    ::lstat(QFile::encodeName(path).constData(), &st);
    // Drops the file type bits and leaves the permissions, to compare with octal values such as
    // 0444.
    return st.st_mode & 0777;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TstFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesReadOnlyAndNeverOverwrites();
    void refusesToFollowALink();
    void failsQuietlyWhereNothingCanBeWritten();
    void leavesNoPartFileOnAFullDisk();
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void worksInAFolderNamedInAnotherCodePage();
    void opensOnlyRegularFiles_data();
    void opensOnlyRegularFiles();
    void leavesAHardLinkedFileAlone();
};

void TstFiles::writesReadOnlyAndNeverOverwrites() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.swf"));
    QVERIFY(!fileExists(path));
    QVERIFY(writeNewFile(path, "first", AttrReadOnly | AttrHidden));
    QCOMPARE(modeOf(path), mode_t(0444));
    // Refused because the name exists, whatever attributes are asked for; the first contents must
    // survive.
    QVERIFY(!writeNewFile(path, "second", AttrNormal));
    QCOMPARE(contents(path), QByteArray("first"));
    // Makes the file writable again, which the mode 0644 below shows.
    QVERIFY(setFileAttributes(path, AttrNormalExplicit));
    QCOMPARE(modeOf(path), mode_t(0644));
    QVERIFY(deleteFile(path));
    QVERIFY(!fileExists(path));
}

void TstFiles::refusesToFollowALink() {
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    QFile f(outside);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    // 0600 differs from the 0444 and 0644 that the attribute functions set, so a change made
    // through the link would show at the end.
    QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner);
    const QString link = dir.filePath(QStringLiteral("Swf_Bye.swf"));
    QVERIFY(QFile::link(outside, link));

    // The link itself counts as an existing file, so its name is taken.
    QVERIFY(fileExists(link));
    QVERIFY(!writeNewFile(link, "planted", AttrReadOnly));
    QVERIFY(!setFileAttributes(link, AttrReadOnly));
    // Removes the link and leaves its target, whose contents and mode are checked below.
    QVERIFY(deleteFile(link));
    QVERIFY(!fileExists(link));
    QCOMPARE(contents(outside), QByteArray("keep"));
    QCOMPARE(modeOf(outside), mode_t(0600));
}

void TstFiles::failsQuietlyWhereNothingCanBeWritten() {
    QTemporaryDir dir;
    // A folder that is not a folder: writing fails whatever the user's rights.
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    QVERIFY(writeNewFile(notAFolder, "x", AttrNormal));
    QVERIFY(!writeNewFile(notAFolder + QStringLiteral("/m.swf"), "x", AttrNormal));
    QVERIFY(!setFileAttributes(notAFolder + QStringLiteral("/m.swf"), AttrNormal));
    QVERIFY(!deleteFile(notAFolder + QStringLiteral("/m.swf")));
}

// A movie cut short by a full disk would be played as found next time: no part of it may stay behind.
void TstFiles::leavesNoPartFileOnAFullDisk() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.swf"));
    {
        FullDisk full(16);
        // Makes sure the simulated full disk is in force; without it the failed write below would
        // prove nothing.
        QVERIFY(full.holds());
        QVERIFY(!writeNewFile(path, QByteArray(64, 'x'), AttrReadOnly));
    }
    QVERIFY(!fileExists(path));
    // The same write succeeds once the block has ended. Since writeNewFile refuses a name that
    // exists, this also shows that nothing was left there.
    QVERIFY(writeNewFile(path, QByteArray(64, 'x'), AttrReadOnly));
}

void TstFiles::namesKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Whether the bytes are valid UTF-8, in which case the name must equal the ordinary decoding.
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << QByteArray("/opt/game") << true;
    QTest::newRow("Chinese in UTF-8") << QByteArray("/tmp/\xE4\xB8\xAD\xE6\x96\x87") << true;
    QTest::newRow("four-byte character") << QByteArray("\xF0\x9F\x90\x82") << true;
    QTest::newRow("Chinese in GBK") << QByteArray("/tmp/\xD6\xD0\xCE\xC4/\xD3\xCE\xCF\xB7") << false;
    // The literal is in two parts because b is a hex digit and would otherwise be read as part of
    // the escape.
    QTest::newRow("lone continuation byte") << QByteArray("a\x80"
                                                          "b")
                                            << false;
    // Two bytes that carry the value 0x2F, the slash, which UTF-8 allows in one byte only.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("cut-off sequence at the end") << QByteArray("x\xE4\xB8") << false;
    // These bytes would carry 0x110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
}

void TstFiles::namesKeepTheirBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString name = pathFromBytes(bytes);
    // The round trip must give back the same bytes for valid and invalid names alike.
    QCOMPARE(pathBytes(name), bytes);
    // Plain UTF-8 decoding replaces invalid bytes and so loses them; a name that keeps them has to
    // differ from its result.
    if (utf8)
        QCOMPARE(name, QString::fromUtf8(bytes));
    else
        QVERIFY(name != QString::fromUtf8(bytes));
}

// An archive unpacked from a Chinese Windows names its folder in GBK: every operation must reach that very folder.
void TstFiles::worksInAFolderNamedInAnotherCodePage() {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/\xD6\xD0\xCE\xC4";
    // Made by a system call with the raw bytes, so the folder's name does not depend on the
    // functions under test.
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    const QString movie = pathFromBytes(folder) + QStringLiteral("/m.swf");
    const QByteArray movieBytes = folder + "/m.swf";
    struct stat st;

    QVERIFY(writeNewFile(movie, "movie", AttrReadOnly));
    // Looks the file up by its raw bytes: a file written to a folder with a converted name would
    // not be found here.
    QCOMPARE(::lstat(movieBytes.constData(), &st), 0);
    QVERIFY(fileExists(movie));
    QVERIFY(openRegularFile(movie, O_RDONLY, Links::Refuse).valid());
    QVERIFY(setFileAttributes(movie, AttrNormal));
    QCOMPARE(::lstat(movieBytes.constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0644));
    QVERIFY(deleteFile(movie));
    // The file is gone under its real name too, not just reported as deleted.
    QCOMPARE(::lstat(movieBytes.constData(), &st), -1);
}

// A pipe planted at a file's name would block an ordinary open until a writer comes, which may be never.
void TstFiles::opensOnlyRegularFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("folder") << "folder";
    QTest::newRow("socket") << "socket";
    QTest::newRow("device") << "device";
}

void TstFiles::opensOnlyRegularFiles() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Provider_blink.swf"));
    const QByteArray name = QFile::encodeName(path);
    int made = 0;
    if (kind == "pipe")
        made = ::mkfifo(name.constData(), 0644);
    else if (kind == "folder")
        made = ::mkdir(name.constData(), 0755);
    else if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address holds a fixed array. The strict comparison leaves room for the final zero,
        // which the zeroed struct supplies.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::copy(name.begin(), name.end(), address.sun_path);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding creates the socket's file, which stays after the descriptor is closed.
        made = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::close(socket);
    } else
        path = QStringLiteral("/dev/null");
    QCOMPARE(made, 0);

    // Existence and opening are separate questions: the name is taken, though the thing there is
    // not a regular file.
    QVERIFY(fileExists(path));
    // Links are allowed here, so the refusal must come from the kind of file and not from the link
    // rule.
    QVERIFY(!openRegularFile(path, O_RDONLY, Links::Follow).valid());
    // Opening for writing matters as well: on a pipe it would ordinarily wait for a reader.
    QVERIFY(!openRegularFile(path, O_WRONLY, Links::Follow).valid());
    QVERIFY(!setFileAttributes(path, AttrNormal));
}

// A hard link gives one file two names: a mode change through the planted name would change the other file too.
void TstFiles::leavesAHardLinkedFileAlone() {
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim"));
    QVERIFY(writeNewFile(victim, "keep", AttrNormal));
    QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner);
    const QString planted = dir.filePath(QStringLiteral("Button_Sound.swf"));
    // Both names now lead to the same file and its one mode, and neither is a symbolic link that
    // could be told apart.
    QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(planted).constData()), 0);

    QVERIFY(!setFileAttributes(planted, AttrReadOnly));
    // Read through the other name: still the 0600 set above, so the refused call changed nothing.
    QCOMPARE(modeOf(victim), mode_t(0600));
}

QTEST_GUILESS_MAIN(TstFiles)
#include "tst_files.moc"
