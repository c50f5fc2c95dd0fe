// Timed prompts: they replace each other, run out after 35 ticks of their timer into what the risk band calls
// for, and give way early to a successful order or to the end of the game.
#include "MainScreenHarness.h"
#include "assets/pictures/PictureLibrary.h"

#include <QTest>

namespace {

// A point inside the trade button of push button slot `slot` (3 buy_add, 4 sale_sub, 5 sale_add, 6 buy_sub).
QPointF slotPoint(FrmMain& f, int slot) {
    return MainScreenHarness::centre(f.pushButtons.table()[slot].image);
}

// The prompt timer fires on whole tenths of a second: half-way between two of them, 34 of its ticks take 3.4 s.
void midwayBetweenPromptTicks(MainScreenHarness& h) {
    h.scheduler.advance(150 - h.scheduler.nowMs() % 100);
}

// Two long and two short lots at the same price: margin 900,000 on equity 1,000,000, a warning that holds
// however the price moves.
void openHedgedLots(MainScreenHarness& h) {
    FrmMain& f = *h.frm;
    for (platform::Image* button :
         {&f.Img_button_buy_add, &f.Img_button_sale_add, &f.Img_button_buy_add, &f.Img_button_sale_add})
        h.click(*button);
    h.ticks(1);
}

bool showsTimedPrompt(const FrmMain& f, int index) {
    return f.PromptText_WithBG.visible() &&
           f.PromptText_WithBG.picture() == f.pictures().get(QStringLiteral("PromptText_WithBG_Res"), index);
}

} // namespace

class TestTimedPrompt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void expiresIntoTheRiskBand_data() {
        QTest::addColumn<bool>("hedged");
        QTest::addColumn<int>("graySlot");
        QTest::addColumn<int>("stateAfter");
        QTest::newRow("calm: the box goes") << false << 4 << 0;
        QTest::newRow("warning: the warning speaks again") << true << 3 << 8;
    }

    // 34 ticks of the prompt timer still show the prompt; the 35th ends it, and the risk check redraws the box.
    void expiresIntoTheRiskBand() {
        QFETCH(bool, hedged);
        QFETCH(int, graySlot);
        QFETCH(int, stateAfter);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        if (hedged)
            openHedgedLots(h);
        midwayBetweenPromptTicks(h);
        h.clickAt(slotPoint(f, graySlot));
        QVERIFY(showsTimedPrompt(f, graySlot - 3));
        h.scheduler.advance(3400);
        QVERIFY(f.PromptText_WithBG.visible());
        QCOMPARE(f.prompt.message(), graySlot - 2);
        h.scheduler.advance(100);
        QVERIFY(f.timedPrompt.done());
        QVERIFY(!f.PromptText_WithBG.visible());
        QCOMPARE(f.PromptBox.visible(), stateAfter != 0);
        QCOMPARE(f.prompt.message(), stateAfter);
        if (stateAfter != 0) {
            QCOMPARE(f.PromptText.picture(), f.pictures().get(QStringLiteral("PromptText_HL_Res"), 0));
            QVERIFY(f.Girl_Mouth.visible());
        }
    }

    void replacedByTheNext_data() {
        QTest::addColumn<int>("secondSlot");
        QTest::newRow("the same button") << 4;
        QTest::newRow("another button") << 6;
    }

    // A second gray click a second later shows its picture at once, speaks again even with the same message, and
    // keeps the box for 3.5 seconds from the second click.
    void replacedByTheNext() {
        QFETCH(int, secondSlot);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        midwayBetweenPromptTicks(h);
        h.clickAt(slotPoint(f, 4));
        h.scheduler.advance(1000);
        QVERIFY(!f.Girl_Mouth.visible());
        h.clickAt(slotPoint(f, secondSlot));
        QVERIFY(showsTimedPrompt(f, secondSlot - 3));
        h.ticks(1);
        QVERIFY(f.Girl_Mouth.visible());
        QCOMPARE(f.PromptText_WithBG.picture(),
                 f.pictures().get(QStringLiteral("PromptText_WithBG_HL_Res"), secondSlot - 3));
        h.scheduler.advance(3400 - 25);
        QVERIFY(f.PromptText_WithBG.visible());
        h.scheduler.advance(100);
        QVERIFY(!f.PromptText_WithBG.visible());
        QVERIFY(!f.PromptBox.visible());
    }

    void cutShortByAnOrder_data() {
        QTest::addColumn<bool>("hedged");
        QTest::addColumn<bool>("cut");
        QTest::newRow("over the warning: gone on the next tick") << true << true;
        QTest::newRow("over an empty box: runs its time") << false << false;
    }

    // A successful order ends a timed prompt that covers a standing message; with nothing under it, the prompt
    // stays.
    void cutShortByAnOrder() {
        QFETCH(bool, hedged);
        QFETCH(bool, cut);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        if (hedged)
            openHedgedLots(h);
        midwayBetweenPromptTicks(h);
        // Buy-to-close is gray without short lots, buy-to-open when the funds are tied up.
        h.clickAt(slotPoint(f, hedged ? 3 : 6));
        h.scheduler.advance(1000);
        h.click(hedged ? f.Img_button_sale_sub : f.Img_button_buy_add);
        QCOMPARE(f.state.BuysHolds, 1);
        h.scheduler.advance(100);
        QCOMPARE(f.PromptText_WithBG.visible(), !cut);
        QCOMPARE(f.timedPrompt.done(), cut);
        QCOMPARE(f.PromptBox.visible(), true);
    }

    // The game stops under a timed prompt: within one tick of the prompt timer the prompt and the box are gone.
    void gameStopsUnderAPrompt() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        midwayBetweenPromptTicks(h);
        h.clickAt(slotPoint(f, 4));
        h.scheduler.advance(500);
        h.click(f.Img_button_stop);
        h.scheduler.advance(100);
        QVERIFY(!f.PromptText_WithBG.visible());
        QVERIFY(!f.PromptBox.visible());
        QVERIFY(f.timedPrompt.done());
    }
};

QTEST_MAIN(TestTimedPrompt)
#include "tst_timedprompt.moc"
