// The end of a game as the player sees it: the order of what happens, the dialog texts, the name and the save.
#include <QTemporaryDir>
#include <QtTest>

#include "RankTestSupport.h"
#include "ReadOnlyFolder.h"
#include "RecordingResultScreen.h"
#include "platform/services/Dialogs.h"
#include "ranking/GameResultRules.h"
#include "ranking/RankFile.h"
#include "ranking/ShowGameResult.h"

using namespace ranking;
using namespace ranking_test;

namespace {

// Expected dialog texts are compared exactly, so the blank line between paragraphs has to be CR LF
// twice, not plain line feeds.
const QString CrLf2 = QStringLiteral("\r\n\r\n");

// Everything one game ending touches, newly built for each data row: the tables start as the
// defaults, and the screen and dialogs record what ShowGameResult does to them.
struct Ending {
    RankTables tables = DefaultTables();
    RecordingResultScreen screen;
    platform::ScriptedDialogs dialogs;
    GameResult result;

    // The callback captures this, so an Ending must stay where it was constructed; a copy or a
    // move would leave the callback pointing at the old object.
    Ending() {
        // The screen's calls and the dialogs land in one log, so their order shows.
        dialogs.whileOpen = [this] { screen.calls << "dialog"; };
    }
    // The movie folder is passed with its trailing slash, while the rank file is passed as a full
    // path. Both lie in the same folder, which the expected paths in runsStepsInOrder rely on.
    void run(const QString& folder, int fundUsable, int addBailCount) {
        result = ShowGameResult(tables, screen, dialogs,
                                {fundUsable, addBailCount, folder + '/', folder + QStringLiteral("/rank.dat")});
    }
};

} // namespace

class TestShowGameResult : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The amounts are measured against 1000000, plus 300000 for each top-up, and the yield is the
    // gain or loss divided by that sum. For example 1123400 is a gain of 123400, or 12.34 %.
    void showsOutcome_data() {
        QTest::addColumn<int>("fundUsable");
        QTest::addColumn<int>("addBailCount");
        QTest::addColumn<bool>("asksName");
        QTest::addColumn<QString>("text");
        // 0 means no row is highlighted, 1 a winners' row and 2 a losers' row. The row number is 0
        // both for "none" and for first place, so it means something only together with the kind.
        QTest::addColumn<int>("highlightKind");
        QTest::addColumn<int>("highlightRow");

        const QString profitBelow = "客户您好，本次操作您赚了 %1元" + CrLf2 + "本次操作的收益率为 %2" + CrLf2 +
                                    "您没能进入盈利排行榜，请继续加油哦...";
        const QString profitEnters = "恭喜恭喜，本次操作您赚了 %1元" + CrLf2 + "本次操作的收益率为 %2" + CrLf2 +
                                     "您成功进入盈利排行榜，列居盈利排行榜%3。" + CrLf2 + "请输入您的姓名：";
        const QString lossBelow =
            "客户您好，本次操作您赔了 %1元" + CrLf2 + "本次操作的收益率为 %2" + CrLf2 + "别灰心，请继续努力吧...";
        const QString lossEnters = "客户您好，本次操作您赔了 %1元" + CrLf2 + "本次操作的收益率为 %2" + CrLf2 +
                                   "您不慎进入亏损排行榜，列居亏损排行榜%3。" + CrLf2 + "请输入您的姓名：";
        const QString even = "客户您好，本次操作您既没有盈利也没有亏损。";

        // A gain of 1 is 0.0001 %, which rounds to 0.0%, yet the profit text is still shown: the
        // wording follows the amount, not the rounded yield.
        QTest::newRow("profit of one yuan below") << 1000001 << 0 << false << profitBelow.arg("1", "0.0%") << 0 << 0;
        // 500 gives a yield of 0.05 %, less than the 0.1 % of the fifth default row, so it stays
        // out of the table.
        QTest::newRow("profit below") << 1000500 << 0 << false << profitBelow.arg("500", "0.05%") << 0 << 0;
        QTest::newRow("profit tops the table")
            << 1123400 << 0 << true << profitEnters.arg("123400", "12.34%", "榜首") << 1 << 0;
        // A gain of 1000 equals the fifth default row (yield 10, amount 1000) and still enters,
        // taking that last place.
        QTest::newRow("profit ties fifth yield")
            << 1001000 << 0 << true << profitEnters.arg("1000", "0.1%", "第5名") << 1 << 4;
        // Against a row above the last, an equal result is placed behind it: the tie with third
        // place comes fourth.
        QTest::newRow("profit equal to third place")
            << 1003000 << 0 << true << profitEnters.arg("3000", "0.3%", "第4名") << 1 << 3;
        // A loss of 50 is 0.005 %, which rounds to -0.01%, whereas the gain of 1 above rounds down
        // to nothing.
        QTest::newRow("loss below") << 999950 << 0 << false << lossBelow.arg("50", "-0.01%") << 0 << 0;
        QTest::newRow("loss tops the table")
            << 900000 << 0 << true << lossEnters.arg("100000", "-10.0%", "榜首") << 2 << 0;
        QTest::newRow("even") << 1000000 << 0 << false << even << 0 << 0;
        // The 300000 paid in counts as the player's own money, so ending with 1300000 after one
        // top-up is neither gain nor loss.
        QTest::newRow("top-up, even") << 1300000 << 1 << false << even << 0 << 0;
        // The divisor grows with the top-up: 39000 / 1300000 is 3.0 %, where 1000000 would give
        // 3.9 %.
        QTest::newRow("top-up, profit enters")
            << 1339000 << 1 << true << profitEnters.arg("39000", "3.0%", "榜首") << 1 << 0;
        QTest::newRow("top-up, loss below") << 1299000 << 1 << false << lossBelow.arg("1000", "-0.08%") << 0 << 0;
        // 30000 / 1300000 is 2.3077 %, rounded to 2.31 and shown with a minus sign.
        QTest::newRow("top-up, loss enters")
            << 1270000 << 1 << true << lossEnters.arg("30000", "-2.31%", "榜首") << 2 << 0;
    }
    void showsOutcome() {
        QFETCH(int, fundUsable);
        QFETCH(int, addBailCount);
        QFETCH(bool, asksName);
        QFETCH(QString, text);
        QFETCH(int, highlightKind);
        QFETCH(int, highlightRow);
        QTemporaryDir dir;
        // No answers are scripted, so the name box counts as cancelled. The row still enters the
        // table, and the file is still written.
        Ending ending;
        ending.run(dir.path(), fundUsable, addBailCount);
        // There is exactly one dialog per ending: when a name is needed, the result text and the
        // question share one box.
        QCOMPARE(ending.dialogs.shown.size(), size_t(1));
        const platform::ScriptedDialogs::Shown& shown = ending.dialogs.shown.front();
        QCOMPARE(shown.input, asksName);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.title, QStringLiteral("游戏结束"));
        QCOMPARE(shown.icon, platform::MessageIcon::Information);
        if (asksName)
            QCOMPARE(shown.defaultText, QStringLiteral("输入您的姓名"));
        // The highlight fields are 16 bits wide and QCOMPARE wants equal types on both sides,
        // hence the casts.
        QCOMPARE(int(ending.tables.RankHighlightKind), highlightKind);
        QCOMPARE(int(ending.tables.RankHighlightRow), highlightRow);
        // Only a result that entered a table is saved.
        QCOMPARE(QFile::exists(dir.filePath("rank.dat")), asksName);
    }

    void runsStepsInOrder_data() {
        QTest::addColumn<int>("fundUsable");
        QTest::addColumn<QStringList>("calls");
        // The ranks are redrawn as soon as the dialog closes, while the movie box is still open.
        // The movie is stopped and its box hidden before its file is deleted.
        QTest::newRow("profit enters") << 1123400
                                       << QStringList{"arrow cursor",
                                                      "write movie 0 %1/Swf_win.swf",
                                                      "loop movie 0 %1/Swf_win.swf",
                                                      "show box 0",
                                                      "dialog",
                                                      "show ranks",
                                                      "stop movie 0",
                                                      "hide box 0",
                                                      "delete %1/Swf_win.swf",
                                                      "custom cursor",
                                                      "panel 1"};
        // Without a new row there is no "show ranks"; the movie steps are the same, but use number
        // 1 and the losing movie.
        QTest::newRow("loss below") << 999950
                                    << QStringList{"arrow cursor",
                                                   "write movie 1 %1/Swf_lose.swf",
                                                   "loop movie 1 %1/Swf_lose.swf",
                                                   "show box 1",
                                                   "dialog",
                                                   "stop movie 1",
                                                   "hide box 1",
                                                   "delete %1/Swf_lose.swf",
                                                   "custom cursor",
                                                   "panel 1"};
        // An even result plays no movie, so no file is written or deleted, but the cursor change
        // and the final switch to panel 1 still happen.
        QTest::newRow("even") << 1000000 << QStringList{"arrow cursor", "dialog", "custom cursor", "panel 1"};
    }
    void runsStepsInOrder() {
        QFETCH(int, fundUsable);
        QFETCH(QStringList, calls);
        QTemporaryDir dir;
        Ending ending;
        ending.run(dir.path(), fundUsable, 0);
        // The temporary folder's name is known only at run time, so it is filled in here; entries
        // without %1 stay as they are.
        for (QString& call : calls)
            call = call.arg(dir.path());
        QCOMPARE(ending.screen.calls, calls);
    }

    // The name box's answer, through the scripted dialog, as stored in the first winners' row and in the file.
    void storesName_data() {
        QTest::addColumn<QStringList>("answers"); // none: the player cancels
        QTest::addColumn<QString>("name");
        // Spaces around the name are trimmed before it is stored.
        QTest::newRow("typed name") << QStringList{"  张三 "} << "张三";
        QTest::newRow("cancelled") << QStringList{} << "匿名客户";
        QTest::newRow("only spaces") << QStringList{"    "} << "匿名客户";
        // Leaving the prompt text in the box counts as giving no name.
        QTest::newRow("default text kept") << QStringList{"输入您的姓名"} << "匿名客户";
        // A single ideographic space becomes the anonymous name, but two of them, in the next row,
        // are kept as typed.
        QTest::newRow("one ideographic space") << QStringList{"\u3000"} << "匿名客户";
        QTest::newRow("two ideographic spaces") << QStringList{"\u3000\u3000"} << "\u3000\u3000";
        // TAB separates the fields in rank.dat, so it becomes a space in the tables as well as in
        // the file; otherwise the reloaded rows would differ from those in memory.
        QTest::newRow("pasted TAB") << QStringList{"张\t三"} << "张 三";
    }
    void storesName() {
        QFETCH(QStringList, answers);
        QFETCH(QString, name);
        QTemporaryDir dir;
        Ending ending;
        ending.dialogs.answers.assign(answers.begin(), answers.end());
        // 1123400 beats every default row, so the name belongs in winners' row 0.
        ending.run(dir.path(), 1123400, 0);
        QCOMPARE(ending.tables.RankWinName[0], name);
        RankTables saved;
        QVERIFY(LoadRanks(saved, dir.filePath("rank.dat")));
        QCOMPARE(AllRows(saved), AllRows(ending.tables));
    }

    // Two copies of the game share a folder: a row the other saved after this one loaded the tables stays.
    void keepsRowsAnotherCopySavedMeanwhile() {
        QTemporaryDir dir;
        const QString rankFile = dir.filePath("rank.dat");
        QVERIFY(SaveRanks(DefaultTables(), rankFile));
        Ending ending; // loaded the defaults at its start
        RankTables other = DefaultTables();
        // InsertRank returns the row it opened for the yield and amount, and the name is then
        // written into that same row. A yield of 2000 (20 %) puts it on top.
        ColumnsOf(other, WinnersSide).names[InsertRank(other, WinnersSide, 2000, 200000)] = QStringLiteral("李四");
        QVERIFY(SaveRanks(other, rankFile));

        ending.dialogs.answers = {QStringLiteral("张三")};
        // The tables in memory do not know the other copy's row, so the run has to take the file's
        // current rows into account before adding its own and saving.
        ending.run(dir.path(), 1123400, 0);
        RankTables saved;
        QVERIFY(LoadRanks(saved, rankFile));
        QCOMPARE(RowText(saved, 0), QStringLiteral("李四/2000/200000"));
        QCOMPARE(RowText(saved, 1), QStringLiteral("张三/1234/123400"));
        // The former first row moves down two places, one for each copy's result.
        QCOMPARE(RowText(saved, 2), QStringLiteral("上榜客户1/50/5000"));
        QCOMPARE(AllRows(ending.tables), AllRows(saved));
        QCOMPARE(ending.tables.RankHighlightKind, std::int16_t(1));
        // The highlight follows the row in the merged table. Against the tables loaded at the
        // start it would have been row 0.
        QCOMPARE(ending.tables.RankHighlightRow, std::int16_t(1));
    }

    // A file the game could not read went to the defaults at the start; its rows must not be lost by the save.
    void keepsAFileItCouldNotRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray nineGood;
        // Nine valid rows with yields falling from 900 to 892, so the tenth line alone decides
        // that the whole file is refused.
        for (int line = 0; line < 9; ++line)
            nineGood += "n" + QByteArray::number(line) + "\t" + QByteArray::number(900 - line) + "\t1\r\n";
        // 4294967296 is 2 to the power of 32, one more than even an unsigned 32-bit number can
        // hold.
        QTest::newRow("a number beyond 32 bits") << nineGood + "x\t4294967296\t1\r\n";
        // A double ends near 1.8e308, so 1e999 cannot be represented.
        QTest::newRow("a number beyond a double") << nineGood + "x\t1\t1e999\r\n";
    }
    void keepsAFileItCouldNotRead() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString rankFile = dir.filePath("rank.dat");
        QVERIFY(WriteFile(rankFile, bytes));
        Ending ending;
        // Repeats a start of the game with such a file: the load is refused and the tables fall
        // back to the defaults.
        QVERIFY(!LoadRanks(ending.tables, rankFile));
        SetDefaultRanks(ending.tables);

        ending.dialogs.answers = {QStringLiteral("张三")};
        // Has to be announced before the run; the test also fails if the message never comes. The
        // file is kept under a name ending in eight digits, a hyphen and six digits.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^kivora: .*rank.dat could not be read; it is kept as .*rank.dat."
                                                "unreadable-\\d{8}-\\d{6}$"));
        ending.run(dir.path(), 1123400, 0);
        // The digits in the name are not known beforehand, so the kept file is found by pattern,
        // and there must be exactly one.
        const QStringList kept = QDir(dir.path()).entryList({"rank.dat.unreadable-*"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(ReadFile(dir.filePath(kept.front())), bytes);
        RankTables saved;
        // A new readable file stands under the original name, holding the defaults and the new
        // row.
        QVERIFY(LoadRanks(saved, rankFile));
        QCOMPARE(AllRows(saved), AllRows(ending.tables));
        QCOMPARE(RowText(saved, 0), QStringLiteral("张三/1234/123400"));
    }

    // In a read-only folder the game still ends normally: the row is in the tables, the old file unchanged.
    void survivesReadOnlyFolder() {
        QTemporaryDir dir;
        const QString rankFile = dir.filePath("rank.dat");
        QVERIFY(SaveRanks(DefaultTables(), rankFile));
        const QByteArray before = ReadFile(rankFile);
        Ending ending;
        ending.dialogs.answers = {QStringLiteral("张三")};
        {
            // Lives only inside this block, so it is gone before the folder is read back and
            // before the temporary folder is removed.
            ReadOnlyFolder readOnly(dir.path());
            // Permissions do not stop every process, for example one running as root; the test is
            // then skipped, since the save would succeed.
            if (!readOnly.holds())
                QSKIP("this process cannot make a folder read-only for itself");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be saved"));
            ending.run(dir.path(), 1123400, 0);
        }
        QCOMPARE(RowText(ending.tables, 0), QStringLiteral("张三/1234/123400"));
        // A failed save must not cut the ending short: the ranks are still redrawn, and the last
        // step is still the switch to panel 1.
        QVERIFY(ending.screen.calls.contains("show ranks"));
        QCOMPARE(ending.screen.calls.last(), QStringLiteral("panel 1"));
        QCOMPARE(ReadFile(rankFile), before);
        QCOMPARE(FolderEntries(dir.path()), QStringList{"rank.dat"});
    }
};

QTEST_GUILESS_MAIN(TestShowGameResult)
#include "tst_showgameresult.moc"
