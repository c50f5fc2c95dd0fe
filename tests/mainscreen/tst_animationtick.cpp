// The 25 ms tick: trade-button availability, the pressed look, the cursor when the window loses the
// foreground, the hand, the ticker, and a tick that goes on past a failing statement.
#include "MainScreenHarness.h"
#include "assets/pictures/PictureLibrary.h"

#include <QTest>
#include <stdexcept>

namespace {

// A window system that cannot say which window is in front.
class UnansweringHost final : public platform::FormHost {
public:
    void show(platform::Form&) override {}
    void close(platform::Form&) override {}
    void setWindowState(platform::Form&, platform::WindowState) override {}
    void activate(platform::Form&) override {}
    bool isForeground(const platform::Form&) const override { throw std::runtime_error("no foreground window"); }
    void invalidate(platform::Form&, const QRect&) override {}
    void moved(platform::Form&, const platform::Control&, const QRectF&, const QRectF&) override {}
    void cursorChanged(platform::Form&) override {}
    void presentationChanged() override {}
    double surfaceScale() const override { return 1; }
};

QPointF placeOf(const platform::Control& c) {
    return {c.left(), c.top()};
}

} // namespace

class TestAnimationTick : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingButtonsFollowTheFunds_data() {
        QTest::addColumn<int>("funds");
        QTest::addColumn<bool>("enabled");
        // One lot at 5000 takes 5000 x 45 = 225,000 yuan of margin.
        QTest::newRow("exactly one lot") << 225000 << true;
        QTest::newRow("one yuan short") << 224999 << false;
        QTest::newRow("plenty") << 1000000 << true;
    }

    void openingButtonsFollowTheFunds() {
        QFETCH(int, funds);
        QFETCH(bool, enabled);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        f.state.AvailableFunds = funds;
        h.ticks(1);
        QCOMPARE(f.Img_button_buy_add.enabled(), enabled);
        QCOMPARE(f.Img_button_sale_add.enabled(), enabled);
        QVERIFY(!f.Img_button_sale_sub.enabled());
        QVERIFY(!f.Img_button_buy_sub.enabled());
        f.state.BuysHolds = 1;
        h.ticks(1);
        QVERIFY(f.Img_button_sale_sub.enabled());
        QVERIFY(!f.Img_button_buy_sub.enabled());
    }

    // Coloured when enabled, gray when not, at the designed sizes, idle and in a game.
    void buttonPicturesFollowTheEnabledState() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        const auto look = [&](const platform::Image& button, const char* pair) {
            const platform::PicturePtr shown = button.picture();
            for (int i = 0; i < 2; ++i) {
                if (shown && shown == f.pictures().get(QString::fromLatin1(pair), i))
                    return i;
            }
            return -1;
        };
        h.ticks(1);
        QCOMPARE(look(f.Img_button_start, "Img_button_start_Res"), 0);
        QCOMPARE(look(f.Img_button_stop, "Img_button_stop_Res"), 1);
        QCOMPARE(look(f.Img_button_buy_add, "Img_button_buy_add_Res"), 1);
        QCOMPARE(f.Img_button_AddBail.picture(), f.pictures().get(QStringLiteral("AddBail_gray")));
        h.startGame();
        QCOMPARE(look(f.Img_button_start, "Img_button_start_Res"), 1);
        QCOMPARE(look(f.Img_button_stop, "Img_button_stop_Res"), 0);
        QCOMPARE(look(f.Img_button_buy_add, "Img_button_buy_add_Res"), 0);
        QCOMPARE(look(f.Img_button_sale_sub, "Img_button_sale_sub_Res"), 1);
        QCOMPARE(QSizeF(f.Img_button_exit.width(), f.Img_button_exit.height()), QSizeF(1785, 585));
        QCOMPARE(QSizeF(f.Img_button_buy_sub.width(), f.Img_button_buy_sub.height()), QSizeF(1500, 1500));
    }

    // Held: one pixel right and down on the next tick, the others unmoved; back at rest after the release.
    void pressedLook() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        const QPointF saleAddRest = placeOf(f.Img_button_sale_add);
        const QPointF buyAddRest = placeOf(f.Img_button_buy_add);
        const QPointF stopRest = placeOf(f.Img_button_stop);
        h.press(f.Img_button_sale_add);
        h.ticks(1);
        QCOMPARE(placeOf(f.Img_button_sale_add), saleAddRest + QPointF(15, 15));
        QCOMPARE(placeOf(f.Img_button_buy_add), buyAddRest);
        QCOMPARE(placeOf(f.Img_button_stop), stopRest);
        h.releaseAt(MainScreenHarness::background());
        h.ticks(1);
        QCOMPARE(placeOf(f.Img_button_sale_add), saleAddRest);
    }

    // A gray press, the window buttons and the hand never move anything.
    void namesThatMoveNothing() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        const QPointF buyAddRest = placeOf(f.Img_button_buy_add);
        f.mousePress(platform::LeftButton, f.Img_button_buy_add.designRect().topLeft() + QPointF(5, 5));
        h.ticks(1);
        QCOMPARE(placeOf(f.Img_button_buy_add), buyAddRest);
        f.mouseRelease(platform::LeftButton, MainScreenHarness::background());
        h.press(f.button_WinClose);
        h.ticks(1);
        QCOMPARE(placeOf(f.button_WinClose), QPointF(14715, 75));
    }

    // The release goes to another window: the next tick restores the cursor and the rest places; the held name
    // stays until the next press on a button or the background.
    void pressHeldWhileFocusIsLost() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        const QPointF buyAddRest = placeOf(f.Img_button_buy_add);
        h.press(f.Img_button_buy_add);
        h.ticks(1);
        QCOMPARE(placeOf(f.Img_button_buy_add), buyAddRest + QPointF(15, 15));
        h.nullHost.foreground = nullptr;
        h.ticks(1);
        QCOMPARE(f.mouseIcon(), f.press.normalCursor());
        QCOMPARE(placeOf(f.Img_button_buy_add), buyAddRest);
        QCOMPARE(f.state.PressedButton, QStringLiteral("FrmMain_Img_button_buy_add"));
        h.ticks(40);
        QCOMPARE(placeOf(f.Img_button_buy_add), buyAddRest);
        QCOMPARE(f.state.BuysHolds, 0);
    }

    // The hand starts a game as the start button does, and the tip is gone before the game's first tick.
    void handStartsTheGame() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.waitForIdleTip();
        QVERIFY(f.Img_hand.visible());
        h.click(f.Img_hand);
        QVERIFY(f.state.GameRunning);
        QVERIFY(!f.Img_Tip.visible());
        QCOMPARE(f.state.ElapsedSeconds, 0);
        QCOMPARE(f.Swf_Click_Sound1.movie(), f.ClickSound1Path);
        QVERIFY(!f.tips.idleTipArmed());
    }

    // The ticker strip moves a pixel a tick from the frame's right edge until the slogan has left, then starts
    // again: 1078 steps down to -7875, the jump on the 1079th.
    void tickerPass() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.ticks(1078);
        QCOMPARE(f.Img_ScrollText.left(), -7875.0);
        h.ticks(1);
        QCOMPARE(f.Img_ScrollText.left(), 8295.0);
        h.ticks(1);
        QCOMPARE(f.Img_ScrollText.left(), 8280.0);
    }

    // The foreground test throws: its statement runs anyway and every later step of the tick still runs, the idle
    // tip's count included.
    void tickGoesOnPastAFailingStatement() {
        UnansweringHost host;
        MainScreenHarness h(&host);
        FrmMain& f = *h.frm;
        const QPointF startRest = placeOf(f.Img_button_start);
        h.press(f.Img_button_start);
        f.Img_button_start.move(startRest.x() + 15, startRest.y() + 15);
        f.Img_button_stop.setEnabled(true);
        h.ticks(1);
        QCOMPARE(f.mouseIcon(), f.press.normalCursor());
        QCOMPARE(placeOf(f.Img_button_start), startRest);
        QVERIFY(f.Img_button_stop.picture());
        QCOMPARE(f.Img_button_stop.picture(), f.pictures().get(QStringLiteral("Img_button_stop_Res"), 0));
        QVERIFY(f.Timer_button_status.enabled());
        h.ticks(399);
        QVERIFY(f.Swf_Tip_Sound1.movie().isEmpty());
        h.ticks(1);
        QCOMPARE(f.Swf_Tip_Sound1.movie(), f.TipSoundPath);
    }
};

QTEST_MAIN(TestAnimationTick)
#include "tst_animationtick.moc"
