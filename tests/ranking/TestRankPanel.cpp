// The help and rank panel: pages, rank label texts, and tabs that act on the press.
#include <QtTest>

#include "RankTestSupport.h"
#include "ranking/RankCodec.h"
#include "ranking/RankPanel.h"

using namespace ranking;
using namespace ranking_test;

namespace {

// The tests drive a RankPanel through presses, releases and rank tables, and compare the text this
// view records. Actions go to one list and label texts to another, so a press can be checked
// against its exact sequence of actions. The order between the two lists is not kept.
class RecordingPanelView final : public RankPanelView {
public:
    void ShowPanelPictures(int mode) override { calls << QStringLiteral("pictures %1").arg(mode); }
    void SetRankLabelsVisible(bool visible) override { calls << QStringLiteral("labels shown %1").arg(visible); }
    void SetWinnerLabels(int row, const QString& name, const QString& yieldText) override {
        // Name and yield are filled in by one call, so a name that holds "%3" stays as it is
        // instead of swallowing the yield.
        labels << QStringLiteral("win %1 %2 %3").arg(row).arg(name, yieldText);
    }
    void SetLoserLabels(int row, const QString& name, const QString& yieldText) override {
        labels << QStringLiteral("lose %1 %2 %3").arg(row).arg(name, yieldText);
    }
    void SetPressedCursor() override { calls << "pressed cursor"; }
    void SetCustomCursor() override { calls << "custom cursor"; }
    void PlayClickSound() override { calls << "click"; }

    QStringList calls;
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
        QTest::addColumn<QStringList>("calls");
        // A press on the tab already shown changes the cursor but brings no click sound and no new
        // pictures.
        QTest::newRow("tab already shown") << 0 << 0 << kLeftButton << QStringList{"pressed cursor"};
        QTest::newRow("rank tab") << 0 << 1 << kLeftButton
                                  << QStringList{"pressed cursor", "click", "pictures 1", "labels shown 1"};
        QTest::newRow("help tab") << 1 << 0 << kLeftButton
                                  << QStringList{"pressed cursor", "click", "pictures 0", "labels shown 0"};
        QTest::newRow("right button ignored") << 0 << 1 << 2 << QStringList{};
    }
    void pressesTab() {
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(int, button);
        QFETCH(QStringList, calls);
        RecordingPanelView view;
        RankPanel panel(view);
        // Set directly, so that the set-up records no calls of its own.
        panel.HelpRankMode = mode;
        panel.TabMouseDown(index, button);
        QCOMPARE(view.calls, calls);
        // More than one recorded call means the page changed: four calls for "rank tab" expect
        // mode 1, while the single cursor call of "tab already shown" expects the old mode.
        QCOMPARE(panel.HelpRankMode, calls.size() > 1 ? index : mode);
    }

    void followsLeftButtonWithCursor() {
        RecordingPanelView view;
        RankPanel panel(view);
        // Button 2 must leave no trace, neither on the press nor on the release; the list below
        // holds the left button's two calls alone.
        panel.PanelMouseDown(2);
        panel.PanelMouseUp(2);
        panel.PanelMouseDown(kLeftButton);
        panel.PanelMouseUp(kLeftButton);
        QCOMPARE(view.calls, (QStringList{"pressed cursor", "custom cursor"}));
    }

    void writesRankLabels_data() {
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<int>("loserYield0");
        QTest::addColumn<QStringList>("firstAndLast");
        // The test overwrites the first loser's yield in every row, so the default tables need
        // their 50 here too. Yields count hundredths of a percent: 50 shows as 0.5%.
        QTest::newRow("default tables") << true << 50
                                        << QStringList{"win 0 上榜客户1 0.5%", "lose 0 上榜客户6 -0.5%",
                                                       "win 4 上榜客户5 0.1%", "lose 4 上榜客户10 -0.1%"};
        QTest::newRow("empty rows have no minus")
            << false << 0 << QStringList{"win 0  0.0%", "lose 0  0.0%", "win 4  0.0%", "lose 4  0.0%"};
        // 1234 is stored without a sign; the loser label adds the minus and gives -12.34%.
        QTest::newRow("big loss") << false << 1234
                                  << QStringList{"win 0  0.0%", "lose 0  -12.34%", "win 4  0.0%", "lose 4  0.0%"};
    }

    // A rank label holds seven characters of its font: every yield a game can produce must show whole, with its
    // minus sign, not cut at the left as "836.47%" for a stored 2147483647.
    void yieldLabelsFitEveryYieldAGameCanProduce_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("loser");
        QTest::newRow("below 1000 %") << "a\t99999\t1\r\n"
                                      << "999.99%"
                                      << "-100.0%";
        // With decimals, 100000 would read 1000.00%, eight characters, so the fraction goes. The
        // loser side stops at -100.0%, exactly seven.
        QTest::newRow("from 1000 % whole percents") << "a\t100000\t1\r\n"
                                                    << "1000%"
                                                    << "-100.0%";
        // 4035960 is 40359.60%; the fraction is cut, not rounded up to 40360%.
        QTest::newRow("largest a game can produce") << "a\t4035960\t1\r\n"
                                                    << "40359%"
                                                    << "-100.0%";
        QTest::newRow("largest a file can hold") << "a\t2147483647\t1\r\n"
                                                 << "40359%"
                                                 << "-100.0%";
    }
    void yieldLabelsFitEveryYieldAGameCanProduce() {
        QFETCH(QString, line);
        QFETCH(QString, winner);
        QFETCH(QString, loser);
        RankTables tables;
        // The same line fills five winners and then five losers, so one stored yield is checked on
        // both sides. All ten rows must be read before the labels mean anything.
        QCOMPARE(ParseRankText(tables, (line.repeated(5) + line.repeated(5)).toLatin1()), std::optional<int>(10));
        RecordingPanelView view;
        RankPanel panel(view);
        panel.ShowRanks(tables);
        QCOMPARE(view.labels[0], QStringLiteral("win 0 a ") + winner);
        QCOMPARE(view.labels[1], QStringLiteral("lose 0 a ") + loser);
        QVERIFY(winner.size() <= 7 && loser.size() <= 7);
    }
    void writesRankLabels() {
        QFETCH(bool, defaults);
        QFETCH(int, loserYield0);
        QFETCH(QStringList, firstAndLast);
        RankTables tables = defaults ? DefaultTables() : RankTables();
        tables.RankLoseYield[0] = loserYield0;
        RecordingPanelView view;
        RankPanel panel(view);
        panel.SwitchHelpRank(0); // hidden labels are refreshed all the same
        panel.ShowRanks(tables);
        // Checked first because the next line reads up to index 9. Labels come in pairs, winner
        // before loser, so 0 and 1 are the first row and 8 and 9 the last.
        QCOMPARE(view.labels.size(), 2 * kRankRows);
        QCOMPARE((QStringList{view.labels[0], view.labels[1], view.labels[8], view.labels[9]}), firstAndLast);
    }
};

QTEST_GUILESS_MAIN(TestRankPanel)
#include "TestRankPanel.moc"
