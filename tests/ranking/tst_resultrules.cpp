// The insertion rule with its ties, name rules and yield texts.
#include <QtTest>

#include "RankTestSupport.h"
#include "game/FormatYield.h"
#include "ranking/GameResultRules.h"
#include "ranking/PlayerName.h"
#include "ranking/ResultTexts.h"

using namespace ranking;
using namespace ranking_test;

class TestResultRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Starting from the default winners (yields 50 to 10, amounts 5000 to 1000).
    void insertsWithTies_data() {
        QTest::addColumn<int>("yield");
        QTest::addColumn<int>("amount");
        QTest::addColumn<bool>("enters");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("winners");
        // The rows below move down and the old fifth winner drops out. InsertRank gets no name, so
        // the new row still carries the name that stood there before: 上榜客户1 appears twice until a
        // name is written into row 0.
        QTest::newRow("best yield") << 60 << 1 << true << 0
                                    << QStringList{"上榜客户1/60/1", "上榜客户1/50/5000", "上榜客户2/40/4000",
                                                   "上榜客户3/30/3000", "上榜客户4/20/2000"};
        // With equal yields the larger amount goes first: 4001 beats the 4000 in row 1 and pushes
        // it down to row 2.
        QTest::newRow("equal yield, more money")
            << 40 << 4001 << true << 1
            << QStringList{"上榜客户1/50/5000", "上榜客户2/40/4001", "上榜客户2/40/4000", "上榜客户3/30/3000",
                           "上榜客户4/20/2000"};
        // On a full tie the earlier entry keeps its place, so the new one lands in row 2, just
        // below its equal.
        QTest::newRow("equal in both goes below")
            << 40 << 4000 << true << 2
            << QStringList{"上榜客户1/50/5000", "上榜客户2/40/4000", "上榜客户3/40/4000", "上榜客户3/30/3000",
                           "上榜客户4/20/2000"};
        QTest::newRow("equal yield, less money")
            << 40 << 3999 << true << 2
            << QStringList{"上榜客户1/50/5000", "上榜客户2/40/4000", "上榜客户3/40/3999", "上榜客户3/30/3000",
                           "上榜客户4/20/2000"};
        // Matching the fifth yield is enough to enter, even with an amount of 1 against 1000. The
        // new row replaces the fifth one, so nothing else moves.
        QTest::newRow("ties fifth yield with less money")
            << 10 << 1 << true << 4
            << QStringList{"上榜客户1/50/5000", "上榜客户2/40/4000", "上榜客户3/30/3000", "上榜客户4/20/2000",
                           "上榜客户5/10/1"};
        // The amount cannot make up for a yield below the fifth: 9 against 10 stays out. The test
        // returns before it reads the row or the winners, so -1 and the empty list are fillers.
        QTest::newRow("below fifth") << 9 << 999999 << false << -1 << QStringList{};
    }
    void insertsWithTies() {
        QFETCH(int, yield);
        QFETCH(int, amount);
        QFETCH(bool, enters);
        QFETCH(int, row);
        QFETCH(QStringList, winners);
        RankTables tables = DefaultTables();
        // EntersTable takes no amount: whether a result enters depends on its yield, and the
        // amount matters only for its place.
        QCOMPARE(EntersTable(tables, WinnersSide, yield), enters);
        if (!enters)
            return;
        QCOMPARE(InsertRank(tables, WinnersSide, yield, amount), row);
        QCOMPARE(AllRows(tables).mid(0, RankRows), winners);
        // An insertion on one side must leave the five rows of the other side untouched.
        QCOMPARE(AllRows(tables).mid(RankRows), AllRows(DefaultTables()).mid(RankRows));
    }

    // Losses are stored as positive numbers, so the same order applies: 1000, a loss of 10%, goes
    // above the default 50.
    void insertsLosers() {
        RankTables tables = DefaultTables();
        QVERIFY(EntersTable(tables, LosersSide, 1000));
        QCOMPARE(InsertRank(tables, LosersSide, 1000, 100000), 0);
        QCOMPARE(RowText(tables, 5), QStringLiteral("上榜客户6/1000/100000"));
        // Row 9 is the last loser row. It now holds what was in row 8, and the old last row with
        // yield 10 is gone.
        QCOMPARE(RowText(tables, 9), QStringLiteral("上榜客户9/20/2000"));
        QCOMPARE(AllRows(tables).mid(0, RankRows), AllRows(DefaultTables()).mid(0, RankRows));
    }

    void namesPlayer_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        QTest::newRow("trimmed") << "  张三  "
                                 << "张三";
        QTest::newRow("cancelled or empty") << ""
                                            << "匿名客户";
        QTest::newRow("only spaces") << "   "
                                     << "匿名客户";
        // The prompt text counts as no answer, and it is compared after trimming, so the spaces
        // around it do not matter.
        QTest::newRow("default text") << " 输入您的姓名 "
                                      << "匿名客户";
        QTest::newRow("one ideographic space") << " \u3000 "
                                               << "匿名客户";
        // Two of these spaces are a valid name while a single one is not. QString::trimmed() would
        // strip them both, so it cannot be used for the trimming here.
        QTest::newRow("two ideographic spaces kept") << "\u3000\u3000"
                                                     << "\u3000\u3000";
        QTest::newRow("only a TAB") << "\t"
                                    << "匿名客户";
        // TAB, CR and LF each become one space, so the line break leaves two. Kept as they are,
        // they would split the row in rank.dat.
        QTest::newRow("TAB and line breaks inside") << "a\tb\r\nc"
                                                    << "a b  c";
        QTest::newRow("emoji kept") << "😀牛"
                                    << "😀牛";
        // The cap counts UTF-16 units, as QString::size() does, not visible characters.
        QTest::newRow("capped at 255") << QString(300, u'x') << QString(255, u'x');
        // The emoji takes two units, 255 and 256. A plain cut at 255 would leave half of it, so
        // the whole emoji is dropped and 254 units remain.
        QTest::newRow("cap keeps emoji whole") << QString(254, u'x') + "😀" << QString(254, u'x');
    }
    void namesPlayer() {
        QFETCH(QString, answer);
        QFETCH(QString, name);
        QCOMPARE(PlayerName(answer), name);
    }

    void writesYieldTexts_data() {
        QTest::addColumn<int>("yield");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("loser");
        QTest::newRow("two decimals") << 1234 << "12.34%"
                                      << "12.34%"
                                      << "-12.34%";
        // A zero in the last decimal place is dropped, but one decimal stays even for whole
        // percents, as the next row shows.
        QTest::newRow("one decimal") << 1230 << "12.3%"
                                     << "12.3%"
                                     << "-12.3%";
        QTest::newRow("whole") << 1200 << "12.0%"
                               << "12.0%"
                               << "-12.0%";
        QTest::newRow("half a percent") << 50 << "0.5%"
                                        << "0.5%"
                                        << "-0.5%";
        QTest::newRow("hundredths") << 5 << "0.05%"
                                    << "0.05%"
                                    << "-0.05%";
        // The loser text puts a minus in front of the formatted yield, except for zero.
        QTest::newRow("zero has no minus") << 0 << "0.0%"
                                           << "0.0%"
                                           << "0.0%";
        QTest::newRow("negative") << -5 << "-0.05%"
                                  << "-0.05%"
                                  << "--0.05%";
        // The absolute value of this number does not fit in an int, so the digits cannot come from
        // simply negating the yield.
        QTest::newRow("lowest long") << int(INT_MIN) << "-21474836.48%"
                                     << "-21474836.48%"
                                     << "--21474836.48%";
    }
    void writesYieldTexts() {
        QFETCH(int, yield);
        QFETCH(QString, formatted);
        QFETCH(QString, winner);
        QFETCH(QString, loser);
        // These texts keep their decimals at any size; the shortening from 1000% on belongs to the
        // panel's labels.
        QCOMPARE(game::FormatYield(yield), formatted);
        QCOMPARE(WinnerYieldText(yield), winner);
        QCOMPARE(LoserYieldText(yield), loser);
    }

    // Rows count from 0 and places from 1, so row 2 is 第3名; row 0 has a word of its own instead of
    // a number.
    void writesPlaces() {
        QCOMPARE(RankPlaceText(0), QStringLiteral("榜首"));
        QCOMPARE(RankPlaceText(2), QStringLiteral("第3名"));
        QCOMPARE(RankPlaceText(4), QStringLiteral("第5名"));
    }
};

QTEST_GUILESS_MAIN(TestResultRules)
#include "tst_resultrules.moc"
