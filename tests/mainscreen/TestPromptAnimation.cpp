// The prompt box speaks when its message changes: a one-pixel circle of its contents with the mouth moving, and
// four flashes of the message; between changes it holds still with the normal pictures.
#include "MainScreenHarness.h"
#include "assets/pictures/PictureLibrary.h"
#include "game/RiskCheck.h"
#include "mainscreen/WindowsColour.h"

#include <QTest>

namespace {

// A point inside the gray sell-to-close button (no long lot), in design pixels.
QPointF graySaleSub(const FrmMain& f) {
    return {(f.ButtonLeft[4] + f.ButtonWidth[4] / 2) / 15.0, (f.ButtonTop[4] + f.ButtonHeight[4] / 2) / 15.0};
}

QPointF placeOf(const platform::Control& c) {
    return {c.left(), c.top()};
}

// The result so far, as the risk check shows it after the last lot of a game was closed with `profit`.
void showResultSoFar(FrmMain& f, int profit) {
    f.state.FundUsable = 1000000 + profit;
    f.state.HasClosedLong = true;
    f.state.RiskRate = 0;
    game::RiskCheck(f.context);
}

} // namespace

class TestPromptAnimation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shake_data() {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("mouth");
        const int dx[] = {+1, +1, 0, -1, -1, -1, 0, +1, +1, 0, 0, 0};
        const int dy[] = {0, +1, +1, +1, 0, -1, -1, -1, 0, 0, 0, 0};
        const bool mouth[] = {true, true, true, false, false, true, false, false, true, true, true, false};
        for (int i = 0; i < 12; ++i)
            QTest::addRow("tick %d", i + 1) << i + 1 << dx[i] << dy[i] << mouth[i];
    }

    // A refusal shows: on each tick of the shake the balloon and the prompt stand off their rest places by the
    // circle's offset; the 11th tick leaves the mouth open, the 12th closes it.
    void shake() {
        QFETCH(int, tick);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, mouth);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.clickAt(graySaleSub(f));
        h.ticks(tick);
        QCOMPARE(placeOf(f.Img_PromptBox_Ball), QPointF(169 + dx, 10 + dy));
        QCOMPARE(placeOf(f.PromptText_WithBG), QPointF(210 + dx, 27 + dy));
        QCOMPARE(f.Girl_Mouth.visible(), mouth);
        // Hidden contents stay where they are.
        QCOMPARE(placeOf(f.ForceSubAmount), QPointF(244, 103));
    }

    void flashing_data() {
        QTest::addColumn<int>("tick");
        QTest::addColumn<bool>("lit");
        for (int tick : {1, 10, 21, 30, 41, 50, 61, 70})
            QTest::addRow("tick %d lit", tick) << tick << true;
        for (int tick : {11, 20, 31, 40, 51, 60, 71, 72, 100})
            QTest::addRow("tick %d normal", tick) << tick << false;
    }

    // Lit on ticks 1-10, 21-30, 41-50 and 61-70 of the flashing, normal otherwise; the message is still known
    // while its lit twin shows.
    void flashing() {
        QFETCH(int, tick);
        QFETCH(bool, lit);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.clickAt(graySaleSub(f));
        h.ticks(tick);
        const QString set = lit ? QStringLiteral("PromptText_WithBG_HL_Res") : QStringLiteral("PromptText_WithBG_Res");
        QCOMPARE(f.PromptText_WithBG.picture(), f.pictures().get(set, 1));
        QCOMPARE(f.PromptState, 2);
    }

    void amountDigits_data() {
        QTest::addColumn<int>("profit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("state");
        QTest::newRow("12345 up") << 12345 << "--12345" << 11;
        QTest::newRow("120 up: the last zero shows") << 120 << "----120" << 11;
        QTest::newRow("100000 down") << -100000 << "-100000" << 12;
    }

    // The amount's digits flash with the message, leading zeros hidden and later zeros shown; the yield turns
    // dark red while lit.
    void amountDigits() {
        QFETCH(int, profit);
        QFETCH(QString, shown);
        QFETCH(int, state);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        showResultSoFar(f, profit);
        for (const bool lit : {true, false}) {
            h.ticks(lit ? 1 : 10);
            QCOMPARE(f.PromptState, state);
            const QString digits = lit ? QStringLiteral("FSA_HL") : QStringLiteral("FSA");
            for (int i = 1; i <= 7; ++i) {
                const QChar c = shown.at(i - 1);
                QCOMPARE(f.PAL[i].visible(), c != u'-');
                if (c != u'-')
                    QCOMPARE(f.PAL[i].picture(), f.pictures().get(digits, c.digitValue()));
            }
            QCOMPARE(f.Lbl_Yield.foreColor(), QColor(windowsColour(lit ? 0x05055E : 0x0A0AC0)));
        }
        // On the 11th tick the shake has come back to rest.
        QCOMPARE(placeOf(f.PAL[7]), QPointF(223 + 22 * 7, 68));
    }

    // The periodic risk check shows the same warning every 3.5 seconds; once its animation is over, the box holds
    // still with the normal picture and a closed mouth.
    void sameRiskMessageDoesNotSpeakAgain() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        for (platform::Image* button :
             {&f.Img_button_buy_add, &f.Img_button_sale_add, &f.Img_button_buy_add, &f.Img_button_sale_add})
            h.click(*button);
        h.ticks(80);
        const platform::PicturePtr warning = f.pictures().get(QStringLiteral("PromptText_Res"), 0);
        for (int tick = 0; tick < 400; ++tick) {
            h.ticks(1);
            QCOMPARE(f.PromptState, 8);
            QVERIFY(!f.Girl_Mouth.visible());
            QCOMPARE(placeOf(f.Img_PromptBox_Ball), QPointF(169, 10));
            QCOMPARE(f.PromptText.picture(), warning);
        }
    }

    // Forced liquidation of ten lots or more: the flashing leaves the count as the risk check drew it.
    void forcedCloseCountOfTenKeepsItsPicture() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        f.PromptBox.setVisible(true);
        f.PromptText.setPicture(f.pictures().get(QStringLiteral("PromptText_Res"), 2));
        f.PromptText.setVisible(true);
        f.state.ForcedCloseCount = 3;
        h.ticks(1);
        QCOMPARE(f.ForceSubAmount.picture(), f.pictures().get(QStringLiteral("FSA_HL"), 3));
        f.state.ForcedCloseCount = 12;
        f.view.setForceSubAmount(12);
        const platform::PicturePtr twelve = f.ForceSubAmount.picture();
        h.ticks(40);
        QCOMPARE(f.ForceSubAmount.picture(), twelve);
    }
};

QTEST_MAIN(TestPromptAnimation)
#include "TestPromptAnimation.moc"
