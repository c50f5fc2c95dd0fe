// Media-file writing: exclusive creation, read-only mode, links never followed, deletion of the link only.
#include "platform/Files.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace platform;

namespace {

// lstat reads the entry itself, so a link reports its own mode and not its target's. The mask
// drops the file type bits, leaving a value that compares directly with 0444 or 0600.
mode_t modeOf(const QString& path) {
    struct stat st;
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

// A file that cannot be opened reads as empty, so a comparison with expected text fails.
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
};

void TstFiles::writesReadOnlyAndNeverOverwrites() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.swf"));
    QVERIFY(!fileExists(path));
    QVERIFY(writeNewFile(path, "first", AttrReadOnly | AttrHidden));
    // The hidden attribute leaves no trace in the mode: read-only alone decides 0444.
    QCOMPARE(modeOf(path), mode_t(0444));
    QVERIFY(!writeNewFile(path, "second", AttrNormal));
    // The refused write must also leave the old bytes alone; a truncated file would show here.
    QCOMPARE(contents(path), QByteArray("first"));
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
    // An explicit 0600 does not depend on the umask, and it differs from the 0444 that read-only
    // gives, so a mode change passing through the link would show at the end.
    QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner);
    const QString link = dir.filePath(QStringLiteral("Swf_Bye.swf"));
    QVERIFY(QFile::link(outside, link));

    QVERIFY(fileExists(link));
    QVERIFY(!writeNewFile(link, "planted", AttrReadOnly));
    QVERIFY(!setFileAttributes(link, AttrReadOnly));
    QVERIFY(deleteFile(link));
    QVERIFY(!fileExists(link));
    QCOMPARE(contents(outside), QByteArray("keep"));
    QCOMPARE(modeOf(outside), mode_t(0600));
}

void TstFiles::failsQuietlyWhereNothingCanBeWritten() {
    QTemporaryDir dir;
    // A folder that is not a folder: writing fails whatever the user's rights.
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    // A plain file now stands where the next three paths need a directory.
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
        QVERIFY(full.holds());
        QVERIFY(!writeNewFile(path, QByteArray(64, 'x'), AttrReadOnly));
    }
    QVERIFY(!fileExists(path));
    // Creation is exclusive, so this succeeds only if the failed attempt left nothing under the
    // name. The inner block has ended by now, and the FullDisk object with it.
    QVERIFY(writeNewFile(path, QByteArray(64, 'x'), AttrReadOnly));
}

QTEST_GUILESS_MAIN(TstFiles)
#include "tst_files.moc"
