// Loading rank.dat: which lines count, how fields read, when loading fails, and files no one should trust.
#include <QTemporaryDir>
#include <QtTest>

#include "RankTestSupport.h"
#include "ranking/CountSubstring.h"
#include "ranking/RankFile.h"

using namespace ranking;
using namespace ranking_test;

class TestRankLoader : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath(QStringLiteral("rank.dat")); }

    // Loads `bytes` over the default tables; the rows the file did not reach must stay the defaults.
    void checkLoad(const QByteArray& bytes, bool expectedResult, const QStringList& expectedRows) {
        QVERIFY(WriteFile(path(), bytes));
        RankTables tables = DefaultTables();
        QCOMPARE(LoadRanks(tables, path()), expectedResult);
        QStringList expected = expectedRows;
        const QStringList defaults = AllRows(DefaultTables());
        for (qsizetype row = expected.size(); row < defaults.size(); ++row)
            expected << defaults[row];
        QCOMPARE(AllRows(tables), expected);
    }

private Q_SLOTS:
    void loadsLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("first line 张三") << Gb18030("张三\t1234\t123400\r\n") << true
                                         << QStringList{"张三/1234/123400"};
        QTest::newRow("three tabs skipped") << QByteArray("a\t1\t2\t3\r\nb\t5\t6\r\n") << true << QStringList{"b/5/6"};
        QTest::newRow("one tab skipped") << QByteArray("a\t1\r\nb\t5\t6\r\n") << true << QStringList{"b/5/6"};
        QTest::newRow("blank lines and spaces skipped")
            << QByteArray("\r\n   \r\n\r\nb\t5\t6\r\n") << true << QStringList{"b/5/6"};
        QTest::newRow("rounding, sign and text")
            << QByteArray("a\t12.5\t13.5\r\nb\t-30\tabc\r\n") << true << QStringList{"a/12/14", "b/30/0"};
        QTest::newRow("exponent, plus sign, hex and inf")
            << QByteArray("a\t1e3\t+5\r\nb\t0x10\tinf\r\n") << true << QStringList{"a/1000/5", "b/0/0"};
        QTest::newRow("spaces around fields") << Gb18030("  张三 \t 12 \t 7 \r\n") << true << QStringList{"张三/12/7"};
        QTest::newRow("bare CR ends lines")
            << QByteArray("a\t1\t2\rb\t3\t4\r") << true << QStringList{"a/1/2", "b/3/4"};
        // A lone LF is no line end: the two rows form one line with four TABs.
        QTest::newRow("bare LF is text") << QByteArray("a\t1\t2\nb\t3\t4\n") << true << QStringList{};
        QTest::newRow("no accepted line keeps tables") << QByteArray("hello\r\n\r\n") << true << QStringList{};
        QTest::newRow("empty file keeps tables") << QByteArray() << true << QStringList{};
        QTest::newRow("empty name field keeps its row")
            << QByteArray("\t10\t20\r\nb\t5\t6\r\n") << true << QStringList{"/10/20", "b/5/6"};

        QByteArray twelve;
        QStringList ten;
        for (int line = 1; line <= 12; ++line) {
            twelve += QByteArrayLiteral("n") + QByteArray::number(line) + "\t" + QByteArray::number(line) + "\t0\r\n";
            if (line <= 10)
                ten << QStringLiteral("n%1/%1/0").arg(line);
        }
        QTest::newRow("stops after ten lines") << twelve << true << ten;

        // A number that does not fit fails the load; the name of its row was already taken.
        QTest::newRow("yield beyond 32 bits")
            << QByteArray("a\t1\t2\r\nb\t2147483648\t5\r\nc\t1\t1\r\n") << false << QStringList{"a/1/2", "b/40/4000"};
        QTest::newRow("amount beyond 32 bits")
            << QByteArray("a\t1\t99999999999\r\n") << false << QStringList{"a/1/5000"};
        QTest::newRow("half rounds up out of range")
            << QByteArray("a\t2147483647.5\t1\r\n") << false << QStringList{"a/50/5000"};
        QTest::newRow("lowest long has no absolute value")
            << QByteArray("a\t-2147483648\t1\r\n") << false << QStringList{"a/50/5000"};
        QTest::newRow("beyond a double") << QByteArray("a\t1e999\t1\r\n") << false << QStringList{"a/50/5000"};
        // Too small for a double is as good as 0, like any other tiny value.
        QTest::newRow("below a double") << QByteArray("a\t1e-400\t-2.5e-99999999999\r\nb\t0.") + QByteArray(400, '0') +
                                               "7\t1e-5\r\n"
                                        << true << QStringList{"a/0/0", "b/0/0"};
        // An amount may be anything that fits; a yield no more than a game can produce (40,359.6 % won, 100 % lost).
        QTest::newRow("largest values fit, yields held to a game's")
            << QByteArray("a\t2147483646.5\t-2147483647\r\n") + QByteArray("w\t0\t0\r\n").repeated(4) +
                   "b\t2147483647\t1\r\n"
            << true << QStringList{"a/4035960/2147483647", "w/0/0", "w/0/0", "w/0/0", "w/0/0", "b/10000/1"};
        QTest::newRow("largest yields a game can produce")
            << QByteArray("a\t4035960\t1\r\n") + QByteArray("w\t0\t0\r\n").repeated(4) + "b\t10000\t1\r\n"
            << true << QStringList{"a/4035960/1", "w/0/0", "w/0/0", "w/0/0", "w/0/0", "b/10000/1"};

        // Bytes as a program on the Chinese Windows code page wrote them: 张三 and 李四 in GBK.
        QTest::newRow("GBK file of the classic format")
            << QByteArray("\xD5\xC5\xC8\xFD\t1234\t123400\r\n\xC0\xEE\xCB\xC4\t50\t5000\r\n") << true
            << QStringList{"张三/1234/123400", "李四/50/5000"};
        QTest::newRow("invalid bytes in a name still load")
            << QByteArray("\xFF\xFF\t7\t8\r\n", 8) << true << QStringList{QStringLiteral("\uFFFD\uFFFD/7/8")};
    }
    void loadsLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, result);
        QFETCH(QStringList, rows);
        checkLoad(bytes, result, rows);
    }

    void failsWithoutAFile() {
        RankTables tables = DefaultTables();
        QVERIFY(!LoadRanks(tables, dir_.filePath(QStringLiteral("missing.dat"))));
        QVERIFY(!LoadRanks(tables, dir_.path())); // a folder
        QCOMPARE(AllRows(tables), AllRows(DefaultTables()));
    }

    // Reading is bounded: ten good lines count even with a huge tail, fewer do not.
    void boundsHugeFiles_data() {
        QTest::addColumn<int>("goodLines");
        QTest::addColumn<bool>("result");
        QTest::newRow("ten lines then junk") << 10 << true;
        QTest::newRow("three lines then junk") << 3 << false;
    }
    void boundsHugeFiles() {
        QFETCH(int, goodLines);
        QFETCH(bool, result);
        QByteArray bytes;
        QStringList rows;
        for (int line = 0; line < goodLines; ++line) {
            bytes += "x\t" + QByteArray::number(line) + "\t1\r\n";
            rows << QStringLiteral("x/%1/1").arg(line);
        }
        bytes += QByteArray(3 << 20, '\t'); // one 3 MiB line of TABs
        checkLoad(bytes, result, rows);
    }

    void countsSubstrings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("count");
        QTest::newRow("two tabs") << "a\tb\tc"
                                  << "\t" << 2;
        QTest::newRow("ignores case") << "abAB"
                                      << "ab" << 2;
        QTest::newRow("overlaps count once") << "aaa"
                                             << "aa" << 1;
        QTest::newRow("none") << "abc"
                              << "x" << 0;
        QTest::newRow("empty find") << "abc"
                                    << "" << 0;
    }
    void countsSubstrings() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(int, count);
        QCOMPARE(CountSubstring(text, find), count);
    }
};

QTEST_GUILESS_MAIN(TestRankLoader)
#include "tst_rankloader.moc"
