// The tip that coaches the player towards the start button: when it fires, what ends it, and how it blinks.
#include "MainScreenHarness.h"
#include "assets/pictures/PictureLibrary.h"

#include <QRegion>
#include <QTest>

namespace {

// A point inside the gray buy-to-close button, in design pixels.
QPointF grayBuySub(const FrmMain& f) {
    return MainScreenHarness::centre(f.Img_button_buy_sub);
}

// The idle tip fires on tick 401 (10.025 s); the tip timer hides it at 10.2 s and shows it at 10.4 s.
void waitForIdleTip(MainScreenHarness& h) {
    h.ticks(401);
    h.scheduler.advance(375);
}

} // namespace

class TestTips : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Clicks elsewhere do not reset the count: the tip and its sound come on ticks 401, 802 and 1203.
    void idleTipEvery401Ticks() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        QList<int> fired;
        for (int tick = 1; tick <= 1203; ++tick) {
            if (tick % 150 == 0)
                h.clickAt(MainScreenHarness::background());
            h.ticks(1);
            if (!f.Swf_Tip_Sound1.movie().isEmpty()) {
                fired.append(tick);
                QVERIFY(f.tips.showing() && f.tips.isAutoTip());
                f.Swf_Tip_Sound1.setMovie(QString());
            }
        }
        QCOMPARE(fired, QList<int>({401, 802, 1203}));
    }

    void stoppedForGood_data() {
        QTest::addColumn<QString>("by");
        QTest::addColumn<bool>("notStartedTipUp");
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("hand") << "hand" << false;
        QTest::newRow("start button") << "start" << false;
        QTest::newRow("gray click") << "gray" << true;
    }

    // After the close box, the hand, a start or a gray click, no idle tip ever comes back; a game played and
    // stopped meanwhile changes nothing.
    void stoppedForGood() {
        QFETCH(QString, by);
        QFETCH(bool, notStartedTipUp);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        waitForIdleTip(h);
        QVERIFY(f.Img_Tip.visible() && f.Img_hand.visible() && f.Img_Button_CloseTip.visible());
        if (by == QLatin1String("close"))
            h.click(f.Img_Button_CloseTip);
        else if (by == QLatin1String("hand"))
            h.click(f.Img_hand);
        else if (by == QLatin1String("start"))
            h.click(f.Img_button_start);
        else
            h.clickAt(grayBuySub(f));
        if (f.state.GameRunning) {
            h.ticks(40);
            h.click(f.Img_button_stop);
            QVERIFY(!f.state.GameRunning);
        }
        f.Swf_Tip_Sound1.setMovie(QString());
        h.ticks(2000);
        QVERIFY(f.Swf_Tip_Sound1.movie().isEmpty());
        QVERIFY(!f.tips.isAutoTip());
        QCOMPARE(f.Img_Tip.visible(), notStartedTipUp);
        QCOMPARE(f.tips.showing(), notStartedTipUp);
    }

    // A hidden tip must be repainted away: the tick that hides the bubble and the hand invalidates their places.
    void hidingTheTipRepaintsItsPlace() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        waitForIdleTip(h);
        h.click(f.Img_Button_CloseTip);
        h.nullHost.invalidated.clear();
        h.scheduler.advance(200);
        QVERIFY(!f.Img_Tip.visible());
        QRegion repainted;
        for (const QRect& rect : h.nullHost.invalidated)
            repainted += rect;
        for (const platform::Image* image : {&f.Img_Tip, &f.Img_hand}) {
            const QRect place = image->designRect().toAlignedRect();
            QCOMPARE(repainted.intersected(place), QRegion(place));
        }
    }

    // A gray click over the idle tip: one hidden tip tick, then the not-started pair from its picture 0, blinking
    // every second tick while the hand pokes every tick.
    void grayClickSwitchesToTheNotStartedPair() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        waitForIdleTip(h);
        const auto inPair = [&](const char* pair, int index) {
            return f.Img_Tip.picture() == f.pictures().get(QString::fromLatin1(pair), index);
        };
        QVERIFY(inPair("Img_AutoTip_Res", 0) || inPair("Img_AutoTip_Res", 1));
        h.clickAt(grayBuySub(f));
        QCOMPARE(f.Swf_Tip_Sound1.movie(), f.TipSoundPath);
        h.scheduler.advance(200);
        QVERIFY(!f.Img_Tip.visible());
        QList<int> shown;
        QList<double> handLefts;
        for (int tipTick = 0; tipTick < 6; ++tipTick) {
            h.scheduler.advance(200);
            QVERIFY(f.Img_Tip.visible() && f.Img_hand.visible());
            shown.append(inPair("Img_Tip_Res", 0) ? 0 : inPair("Img_Tip_Res", 1) ? 1 : -1);
            handLefts.append(f.Img_hand.left());
        }
        QCOMPARE(shown.front(), 0);
        QVERIFY(!shown.contains(-1));
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY(handLefts[i] != handLefts[i - 1]);
        // The text changes colour every other tick: each picture lasts two ticks.
        for (int i = 2; i < shown.size(); ++i)
            QVERIFY(shown[i] != shown[i - 2]);
        QVERIFY(handLefts.contains(8295) && handLefts.contains(8400));
    }
};

QTEST_MAIN(TestTips)
#include "tst_tips.moc"
