// Saving rank.dat: the exact bytes, names that could break the format, leftovers, and places it cannot write.
#include <QTemporaryDir>
#include <QtTest>

#include "RankTestSupport.h"
#include "ReadOnlyFolder.h"
#include "ranking/RankCodec.h"
#include "ranking/RankFile.h"
#include "support/FullDisk.h"

using namespace ranking;
using namespace ranking_test;

class TestRankSaver : public QObject {
    Q_OBJECT

private:
    QString path(const QTemporaryDir& dir) const { return dir.filePath(QStringLiteral("rank.dat")); }

private Q_SLOTS:
    void writesTenCrLfLines() {
        QTemporaryDir dir;
        QVERIFY(SaveRanks(DefaultTables(), path(dir)));
        const QByteArray bytes = ReadFile(path(dir));
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), 10);
        QCOMPARE(bytes.count('\r'), 10);
        QCOMPARE(bytes.count('\n'), 10);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines[0], Gb18030("上榜客户1\t50\t5000\r"));
        QCOMPARE(lines[4], Gb18030("上榜客户5\t10\t1000\r"));
        QCOMPARE(lines[5], Gb18030("上榜客户6\t50\t5000\r"));
        QCOMPARE(lines[9], Gb18030("上榜客户10\t10\t1000\r"));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"rank.dat"});
    }

    // Names are stored so that the file keeps one row per line and every character comes back.
    void keepsNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QByteArray>("fileBytes"); // the name's bytes in the file, when they matter
        QTest::newRow("GBK name byte for byte") << "张三"
                                                << "张三" << QByteArray("\xD5\xC5\xC8\xFD");
        QTest::newRow("emoji survives") << "牛🐂"
                                        << "牛🐂" << QByteArray();
        QTest::newRow("ideographic spaces kept") << "\u3000\u3000"
                                                 << "\u3000\u3000" << QByteArray();
        QTest::newRow("TAB CR LF become spaces") << "a\tb\r\nc"
                                                 << "a b  c" << QByteArray("a b  c\t");
    }
    void keepsNames() {
        QFETCH(QString, name);
        QFETCH(QString, loaded);
        QFETCH(QByteArray, fileBytes);
        QTemporaryDir dir;
        RankTables tables = DefaultTables();
        tables.RankWinName[0] = name;
        QVERIFY(SaveRanks(tables, path(dir)));
        if (!fileBytes.isEmpty())
            QVERIFY(ReadFile(path(dir)).startsWith(fileBytes));
        RankTables reloaded;
        QVERIFY(LoadRanks(reloaded, path(dir)));
        tables.RankWinName[0] = loaded;
        QCOMPARE(AllRows(reloaded), AllRows(tables));
    }

    // Whatever lies at the old backup name, a leftover file or a folder, is neither written into nor in the way.
    void ignoresWhatLiesAtTheBackupName_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("read-only leftover file") << false;
        QTest::newRow("folder") << true;
    }
    void ignoresWhatLiesAtTheBackupName() {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString backup = path(dir) + ".bak";
        if (folder) {
            QVERIFY(QDir(dir.path()).mkdir("rank.dat.bak"));
        } else {
            QVERIFY(WriteFile(backup, "old\t1\t1\r\nold\t2\t2\r\n"));
            QFile::setPermissions(backup, QFileDevice::ReadOwner);
        }
        QVERIFY(SaveRanks(DefaultTables(), path(dir)));
        QCOMPARE(ReadFile(path(dir)), RankFileText(DefaultTables()));
        QCOMPARE(FolderEntries(dir.path()), (QStringList{"rank.dat", "rank.dat.bak"}));
    }

    // A save takes over the mode of the file it replaces: a private rank file stays private.
    void keepsTheFileMode_data() {
        QTest::addColumn<int>("permissions");
        QTest::newRow("private") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::newRow("shared with the group")
            << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    }
    void keepsTheFileMode() {
        QFETCH(int, permissions);
        QTemporaryDir dir;
        QVERIFY(WriteFile(path(dir), "old\t1\t1\r\n"));
        QVERIFY(QFile::setPermissions(path(dir), QFileDevice::Permissions(permissions)));
        QVERIFY(SaveRanks(DefaultTables(), path(dir)));
        QCOMPARE(ReadFile(path(dir)), RankFileText(DefaultTables()));
        const QFileDevice::Permissions mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFile::permissions(path(dir)) & mask, QFileDevice::Permissions(permissions));
    }

    // A save that cannot happen says so: the player would otherwise learn of it only by a missing row.
    void reportsAFailedSave() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("rank.dat"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^kivora: the rank tables could not be saved to .*rank.dat: "));
        QVERIFY(!SaveRanks(DefaultTables(), path(dir)));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"rank.dat"});
    }

    // A link planted at the backup path must not lead the save into another file.
    void ignoresPlantedLink() {
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victim"));
        QVERIFY(WriteFile(victim, "keep"));
        QVERIFY(QFile::link(victim, path(dir) + ".bak"));
        QVERIFY(SaveRanks(DefaultTables(), path(dir)));
        QCOMPARE(ReadFile(victim), QByteArray("keep"));
        QCOMPARE(ReadFile(path(dir)), RankFileText(DefaultTables()));
    }

    void leavesReadOnlyFileAlone() {
        QTemporaryDir dir;
        QVERIFY(WriteFile(path(dir), "old\t1\t1\r\n"));
        QFile::setPermissions(path(dir), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved.*read-only"));
        QVERIFY(!SaveRanks(DefaultTables(), path(dir)));
        QCOMPARE(ReadFile(path(dir)), QByteArray("old\t1\t1\r\n"));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"rank.dat"});
    }

    // The disk fills up part way through the new file: the old one stays whole and no half-written backup remains.
    void keepsOldFileOnAFullDisk() {
        QTemporaryDir dir;
        QVERIFY(WriteFile(path(dir), "old\t1\t1\r\n"));
        {
            FullDisk full(20);
            QVERIFY(full.holds());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved"));
            QVERIFY(!SaveRanks(DefaultTables(), path(dir)));
        }
        QCOMPARE(ReadFile(path(dir)), QByteArray("old\t1\t1\r\n"));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"rank.dat"});
    }

    void leavesReadOnlyFolderAlone() {
        QTemporaryDir dir;
        QVERIFY(WriteFile(path(dir), "old\t1\t1\r\n"));
        {
            ReadOnlyFolder readOnly(dir.path());
            if (!readOnly.holds())
                QSKIP("this process cannot make a folder read-only for itself");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved"));
            QVERIFY(!SaveRanks(DefaultTables(), path(dir)));
        }
        QCOMPARE(ReadFile(path(dir)), QByteArray("old\t1\t1\r\n"));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"rank.dat"});
    }
};

QTEST_GUILESS_MAIN(TestRankSaver)
#include "tst_ranksaver.moc"
