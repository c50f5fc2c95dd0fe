// The colours the tick paints: the account labels an order changed, and the blinking row of a new rank entry.
#include "MainScreenHarness.h"
#include "mainscreen/WindowsColour.h"

#include <QTest>
#include <cmath>

namespace {

const QColor accountNormal(windowsColour(0x156411));
const QColor accountLit(windowsColour(0x0000FF));

// Which of Lbl_Buys_Holds, Lbl_Sells_Holds, Lbl_Fund_Usable and Lbl_Bail are lit, as "BSFB" with '-' for normal.
QString litAccountLabels(const FrmMain& f) {
    QString lit;
    const std::pair<const platform::Label*, char> labels[] = {
        {&f.Lbl_Buys_Holds, 'B'}, {&f.Lbl_Sells_Holds, 'S'}, {&f.Lbl_Fund_Usable, 'F'}, {&f.Lbl_Bail, 'B'}};
    for (const auto& [label, letter] : labels) {
        if (label->foreColor() == accountLit)
            lit += QLatin1Char(letter);
        else if (label->foreColor() == accountNormal)
            lit += QLatin1Char('-');
        else
            lit += QLatin1Char('?');
    }
    return lit;
}

struct RankColours {
    QColor normal;
    QColor lit;
};
const RankColours winners{windowsColour(0x0000C0), windowsColour(0x0070E0)};
const RankColours losers{windowsColour(0x618516), windowsColour(0xC85A14)};

// The contrast of a text colour on the rows' near-white paper, as the web's accessibility guidelines reckon it.
double contrastOnPaper(const QColor& c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    return (1.0 + 0.05) / (luminance + 0.05);
}

// The colour of row `row` of one table when its three labels agree; invalid when they do not.
QColor rowColour(FrmMain& f, bool winnersTable, int row) {
    const QColor order = (winnersTable ? f.RankWinOrder : f.RankLoseOrder)[row].foreColor();
    const QColor name = (winnersTable ? f.RankWinner : f.RankLoser)[row].foreColor();
    const QColor yield = (winnersTable ? f.RankWinyld : f.RankLoseyld)[row].foreColor();
    return order == name && name == yield ? order : QColor();
}

} // namespace

class TestHighlights : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An open long lights its side, the funds and the margin; an open short ten ticks later switches sides at
    // once and keeps them lit until 31 ticks after itself; the 32nd tick is normal again.
    void noticeSwitchesSidesOnASecondOrder() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        QCOMPARE(litAccountLabels(f), QStringLiteral("----"));
        h.click(f.Img_button_buy_add);
        h.ticks(1);
        QCOMPARE(litAccountLabels(f), QStringLiteral("B-FB"));
        h.ticks(9);
        QCOMPARE(litAccountLabels(f), QStringLiteral("B-FB"));
        h.click(f.Img_button_sale_add);
        h.ticks(1);
        QCOMPARE(litAccountLabels(f), QStringLiteral("-SFB"));
        h.ticks(30);
        QCOMPARE(litAccountLabels(f), QStringLiteral("-SFB"));
        h.ticks(1);
        QCOMPARE(litAccountLabels(f), QStringLiteral("----"));
    }

    // A notice that is running when the game stops is over on the next tick.
    void noticeEndsWithTheGame() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.click(f.Img_button_sale_add);
        h.ticks(1);
        QCOMPARE(litAccountLabels(f), QStringLiteral("-SFB"));
        h.click(f.Img_button_stop);
        h.ticks(1);
        QCOMPARE(litAccountLabels(f), QStringLiteral("----"));
    }

    void rankRowBlink_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::newRow("winners, place 1") << 1 << 0;
        QTest::newRow("losers, place 4") << 2 << 3;
    }

    // The new row is lit from tick 14 to 21 of every 23-tick cycle; nothing else changes colour; the next start
    // paints every row normal on its first tick.
    void rankRowBlink() {
        QFETCH(int, kind);
        QFETCH(int, row);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.ticks(1);
        const bool winnersTable = kind == 1;
        const RankColours& colours = winnersTable ? winners : losers;
        f.ranks.RankHighlightKind = static_cast<std::int16_t>(kind);
        f.ranks.RankHighlightRow = static_cast<std::int16_t>(row);
        for (int tick = 1; tick <= 46; ++tick) {
            h.ticks(1);
            const int inCycle = (tick - 1) % 23 + 1;
            const bool lit = inCycle >= 14 && inCycle <= 21;
            QCOMPARE(rowColour(f, winnersTable, row), lit ? colours.lit : colours.normal);
            QCOMPARE(rowColour(f, winnersTable, (row + 1) % 5), colours.normal);
            QCOMPARE(rowColour(f, !winnersTable, row), (winnersTable ? losers : winners).normal);
        }
        h.ticks(14);
        QCOMPARE(rowColour(f, winnersTable, row), colours.lit);
        // The lit row must read on its pale row as well as the normal one does, in another colour.
        QVERIFY2(contrastOnPaper(rowColour(f, winnersTable, row)) >= 3, qPrintable(colours.lit.name()));
        h.startGame();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(rowColour(f, true, i), winners.normal);
            QCOMPARE(rowColour(f, false, i), losers.normal);
        }
    }
};

QTEST_MAIN(TestHighlights)
#include "tst_highlights.moc"
