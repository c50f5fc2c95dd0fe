// The help and rank panel: pages, rank label texts, and tabs that act on the press.
#include <QtTest>

#include "RankTestSupport.h"
#include "ranking/RankPanel.h"

using namespace ranking;
using namespace ranking_test;

namespace {

class RecordingPanelView final : public RankPanelView {
public:
    void showPanelPictures(int mode) override { calls << QStringLiteral("pictures %1").arg(mode); }
    void setRankLabelsVisible(bool visible) override { calls << QStringLiteral("labels shown %1").arg(visible); }
    void setWinnerLabels(int row, const QString& name, const QString& yieldText) override {
        labels << QStringLiteral("win %1 %2 %3").arg(row).arg(name, yieldText);
    }
    void setLoserLabels(int row, const QString& name, const QString& yieldText) override {
        labels << QStringLiteral("lose %1 %2 %3").arg(row).arg(name, yieldText);
    }
    void setPressedCursor() override { calls << "pressed cursor"; }
    void setCustomCursor() override { calls << "custom cursor"; }
    void playClickSound() override { calls << "click"; }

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
        QTest::newRow("tab already shown") << 0 << 0 << LeftButton << QStringList{"pressed cursor"};
        QTest::newRow("rank tab") << 0 << 1 << LeftButton
                                  << QStringList{"pressed cursor", "click", "pictures 1", "labels shown 1"};
        QTest::newRow("help tab") << 1 << 0 << LeftButton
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
        panel.HelpRankMode = mode;
        panel.tabMouseDown(index, button);
        QCOMPARE(view.calls, calls);
        QCOMPARE(panel.HelpRankMode, calls.size() > 1 ? index : mode);
    }

    void followsLeftButtonWithCursor() {
        RecordingPanelView view;
        RankPanel panel(view);
        panel.panelMouseDown(2);
        panel.panelMouseUp(2);
        panel.panelMouseDown(LeftButton);
        panel.panelMouseUp(LeftButton);
        QCOMPARE(view.calls, (QStringList{"pressed cursor", "custom cursor"}));
    }

    void writesRankLabels_data() {
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<int>("loserYield0");
        QTest::addColumn<QStringList>("firstAndLast");
        QTest::newRow("default tables") << true << 50
                                        << QStringList{"win 0 上榜客户1 0.5%", "lose 0 上榜客户6 -0.5%",
                                                       "win 4 上榜客户5 0.1%", "lose 4 上榜客户10 -0.1%"};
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
        tables.RankLoseYield[0] = loserYield0;
        RecordingPanelView view;
        RankPanel panel(view);
        panel.SwitchHelpRank(0); // hidden labels are refreshed all the same
        panel.ShowRanks(tables);
        QCOMPARE(view.labels.size(), 2 * RankRows);
        QCOMPARE((QStringList{view.labels[0], view.labels[1], view.labels[8], view.labels[9]}), firstAndLast);
    }
};

QTEST_GUILESS_MAIN(TestRankPanel)
#include "tst_rankpanel.moc"
