// The help and rank panel: pages, rank label texts, and tabs that act on the press.
#include <QtTest>

#include "RankTestSupport.h"
#include "ranking/RankCodec.h"
#include "ranking/RankPanel.h"

using namespace ranking;
using namespace ranking_test;

namespace {

// The panel as the player sees it: the page shown, whether the rank labels show, the cursor, the clicks heard.
class PanelScreen final : public RankPanelView {
public:
    // The mode is kept as the page number, so a test can compare what was drawn with the panel's
    // own HelpRankMode.
    void showPanelPictures(int mode) override { page = mode; }
    void setRankLabelsVisible(bool visible) override { labelsShown = visible; }
    void setHelpNoteVisible(bool visible) override { noteShown = visible; }
    // Winner and loser texts go into one list in call order, which lets a test check the sequence
    // as well as the wording. An empty name leaves two spaces in a row, as in "win 0  0.0%".
    void setWinnerLabels(int row, const QString& name, const QString& yieldText) override {
        labels << QStringLiteral("win %1 %2 %3").arg(row).arg(name, yieldText);
    }
    void setLoserLabels(int row, const QString& name, const QString& yieldText) override {
        labels << QStringLiteral("lose %1 %2 %3").arg(row).arg(name, yieldText);
    }
    // The two cursor calls share one flag, so a test sees the cursor set last and not how often it
    // was set.
    void setPressedCursor() override { pressedCursor = true; }
    void setCustomCursor() override { pressedCursor = false; }
    void playClickSound() override { ++clicks; }

    // Starts at -1, which is neither the help page (0) nor the rank page (1), so a panel that
    // never draws its pictures fails the page comparison.
    int page = -1;
    bool labelsShown = false;
    bool noteShown = false;
    bool pressedCursor = false;
    int clicks = 0;
    QStringList labels;
};

} // namespace

class TestRankPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pressesTab_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<int>("clicks");
        // A left press on the tab already shown still changes the cursor, but it makes no sound
        // because no page is turned.
        QTest::newRow("tab already shown") << 0 << 0 << LeftButton << 0 << true << 0;
        QTest::newRow("rank tab") << 0 << 1 << LeftButton << 1 << true << 1;
        QTest::newRow("help tab") << 1 << 0 << LeftButton << 0 << true << 1;
        // Button 2 stands for a press other than LeftButton: page, cursor and click count all stay
        // as they were.
        QTest::newRow("right button ignored") << 0 << 1 << 2 << 0 << false << 0;
    }
    // A left press on the other tab turns the page with a click; the rank labels show on the rank page only.
    void pressesTab() {
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(int, button);
        QFETCH(int, page);
        QFETCH(bool, pressed);
        QFETCH(int, clicks);
        PanelScreen screen;
        RankPanel panel(screen);
        // Setting the starting page must be silent. The click counts in the data cover this call
        // too, so a sound here would turn the expected 0 of the first row into 1.
        panel.SwitchHelpRank(mode);
        panel.tabMouseDown(index, button);
        QCOMPARE(panel.HelpRankMode, page);
        // The panel's stored mode and the page drawn on the view are checked separately, since
        // either could change without the other.
        QCOMPARE(screen.page, page);
        QCOMPARE(screen.labelsShown, page != 0);
        QCOMPARE(screen.pressedCursor, pressed);
        QCOMPARE(screen.clicks, clicks);
    }

    // Tables kept where the system empties them at logout would vanish without a word: the help page says so.
    void warnsOfTablesThatWillNotLast_data() {
        QTest::addColumn<bool>("temporary");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("noteShown");
        QTest::newRow("temporary, help page") << true << 0 << true;
        QTest::newRow("temporary, rank page") << true << 1 << false;
        QTest::newRow("lasting, help page") << false << 0 << false;
    }
    void warnsOfTablesThatWillNotLast() {
        QFETCH(bool, temporary);
        QFETCH(int, page);
        QFETCH(bool, noteShown);
        PanelScreen screen;
        RankPanel panel(screen);
        // Set before any page is shown, so both the first page and the turned one are drawn with
        // the flag known.
        panel.setTablesAreTemporary(temporary);
        // Starts on the opposite page so that the press really turns it. For page 1 the panel
        // begins on help, where temporary tables call for the note, and the turn has to hide it
        // again.
        panel.SwitchHelpRank(1 - page);
        panel.tabMouseDown(page, LeftButton);
        QCOMPARE(screen.noteShown, noteShown);
    }

    void followsLeftButtonWithCursor() {
        PanelScreen screen;
        RankPanel panel(screen);
        // The view starts with the flag false, so this press with button 2 must leave it false
        // before the left press sets it.
        panel.panelMouseDown(2);
        QVERIFY(!screen.pressedCursor);
        panel.panelMouseDown(LeftButton);
        QVERIFY(screen.pressedCursor);
        // Releasing another button while the left one is held must not end the pressed look; only
        // the left release does.
        panel.panelMouseUp(2);
        QVERIFY(screen.pressedCursor);
        panel.panelMouseUp(LeftButton);
        QVERIFY(!screen.pressedCursor);
    }

    void writesRankLabels_data() {
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<int>("loserYield0");
        QTest::addColumn<QStringList>("firstAndLast");
        // Yields are stored in hundredths of a percent: 50 shows as 0.5% and 10 as 0.1%. Losers
        // are stored as positive numbers and gain the minus sign in the label.
        QTest::newRow("default tables") << true << 50
                                        << QStringList{"win 0 上榜客户1 0.5%", "lose 0 上榜客户6 -0.5%",
                                                       "win 4 上榜客户5 0.1%", "lose 4 上榜客户10 -0.1%"};
        // A zero loss is written 0.0% and not -0.0%, so unused rows look the same on both sides.
        QTest::newRow("empty rows have no minus")
            << false << 0 << QStringList{"win 0  0.0%", "lose 0  0.0%", "win 4  0.0%", "lose 4  0.0%"};
        QTest::newRow("big loss") << false << 1234
                                  << QStringList{"win 0  0.0%", "lose 0  -12.34%", "win 4  0.0%", "lose 4  0.0%"};
    }
    void writesRankLabels() {
        QFETCH(bool, defaults);
        QFETCH(int, loserYield0);
        QFETCH(QStringList, firstAndLast);
        RankTables tables = defaults ? DefaultTables() : RankTables();
        // Overwrites the first loser's yield in every data row. For the default tables the value
        // is 50, the same as the default, so nothing changes there.
        tables.RankLoseYield[0] = loserYield0;
        PanelScreen screen;
        RankPanel panel(screen);
        panel.SwitchHelpRank(0); // hidden labels are refreshed all the same
        panel.ShowRanks(tables);
        // Each row writes its winner label and then its loser label, so row r sits at positions 2r
        // and 2r + 1. Positions 8 and 9 are therefore row 4, the last one.
        QCOMPARE(screen.labels.size(), 2 * RankRows);
        QCOMPARE((QStringList{screen.labels[0], screen.labels[1], screen.labels[8], screen.labels[9]}), firstAndLast);
    }
    // A rank label holds seven characters of its font: every yield a game can produce must show whole, with its
    // minus sign, not cut at the left as "836.47%" for a stored 2147483647.
    void yieldLabelsFitEveryYieldAGameCanProduce_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("loser");
        // 99999 is the largest yield shown with two decimals: "999.99%" takes exactly seven
        // characters.
        QTest::newRow("below 1000 %") << "a\t99999\t1\r\n"
                                      << "999.99%"
                                      << "-100.0%";
        // One step further, 100000, would need eight characters as "1000.00%", so the decimals are
        // dropped.
        QTest::newRow("from 1000 % whole percents") << "a\t100000\t1\r\n"
                                                    << "1000%"
                                                    << "-100.0%";
        // 4035960 is 40359.6 %, shown as 40359%: the fraction is cut off, not rounded up.
        QTest::newRow("largest a game can produce") << "a\t4035960\t1\r\n"
                                                    << "40359%"
                                                    << "-100.0%";
        // The largest 32-bit value ends up with the same label as 4035960, so an oversized number
        // from a file is limited on its way to the label.
        QTest::newRow("largest a file can hold") << "a\t2147483647\t1\r\n"
                                                 << "40359%"
                                                 << "-100.0%";
    }
    void yieldLabelsFitEveryYieldAGameCanProduce() {
        QFETCH(QString, line);
        QFETCH(QString, winner);
        QFETCH(QString, loser);
        RankTables tables;
        // Five copies fill the winners and five the losers, so one line tests both sides. The
        // loser label stops at -100.0% even for a stored 99999. The row count of 10 is checked
        // first, so a refused text fails here and not as a wrong label.
        QCOMPARE(ParseRankText(tables, (line.repeated(5) + line.repeated(5)).toLatin1()), std::optional<int>(10));
        PanelScreen screen;
        RankPanel panel(screen);
        panel.ShowRanks(tables);
        QCOMPARE(screen.labels[0], QStringLiteral("win 0 a ") + winner);
        QCOMPARE(screen.labels[1], QStringLiteral("lose 0 a ") + loser);
        // Checks the expected texts themselves against the seven-character limit, so a new data
        // row with too long a label fails even if the panel produces it.
        QVERIFY(winner.size() <= 7 && loser.size() <= 7);
    }
};

QTEST_GUILESS_MAIN(TestRankPanel)
#include "tst_rankpanel.moc"
