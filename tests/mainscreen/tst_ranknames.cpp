// Names in the rank tables: one too wide for its column ends in an ellipsis, and its row's tip tells it whole.
#include "MainScreenHarness.h"

#include <QTest>

// Puts one name into both rank tables, redraws them and checks that the caption each label shows
// agrees with the tip under the mouse. Every data row starts from a fresh harness.
class TestRankNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesInTheTables_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("two characters") << QStringLiteral("张三") << false;
        QTest::newRow("seven characters fill the column") << QStringLiteral("司马相如爱炒股") << false;
        QTest::newRow("fourteen characters") << QStringLiteral("司马相如爱炒股票也爱吟诗作赋") << true;
        QTest::newRow("a short Latin name") << QStringLiteral("Anna Li") << false;
        QTest::newRow("a long Latin name") << QStringLiteral("Alexandra Montgomery-Smith") << true;
    }

    void namesInTheTables() {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        f.ranks.RankWinName[1] = name;
        f.ranks.RankLoseName[3] = name;
        f.ShowRanks();
        f.SwitchHelpRank(1);
        // The list's element type is deduced from the first entry, so that one must spell out
        // std::pair.
        for (auto [label, row] :
             {std::pair{&f.RankWinner[1], &f.RankWinyld[1]}, {&f.RankLoser[3], &f.RankLoseyld[3]}}) {
            const QString shown = label->shownCaption();
            QCOMPARE(shown.endsWith(u'…'), cut);
            if (cut) {
                // The ellipsis counts as one character, so at least two must go: fourteen leave
                // twelve at most.
                QVERIFY(shown.size() < name.size());
                // Without its ellipsis, the caption must be an unaltered beginning of the name.
                QVERIFY(name.startsWith(shown.chopped(1)));
            } else {
                QCOMPARE(shown, name);
            }
            // The tip shows over the whole row: its order, name and yield.
            for (const platform::Label* part : {label, row})
                QCOMPARE(f.toolTipAt(MainScreenHarness::centre(*part)), cut ? name : QString());
        }
        QCOMPARE(f.toolTipAt(MainScreenHarness::centre(f.RankWinOrder[1])), cut ? name : QString());
        // Row 0 was not given the name, so a tip here would have strayed from row 1.
        QCOMPARE(f.toolTipAt(MainScreenHarness::centre(f.RankWinner[0])), QString());
    }
};

QTEST_MAIN(TestRankNames)
#include "tst_ranknames.moc"
