// The trading screen's layout and load, a whole game played with the mouse, and the ways off the screen.
#include "MainScreenHarness.h"
#include "mainscreen/WindowsColour.h"
#include "program/ScreenForms.h"
#include "screens/FrmBye.h"

#include <QTest>

namespace {

// These are the names load() expects in the temporary folder once the screen is shown and
// leaving() expects gone after it closes, so a movie file added to the screen belongs here to be
// checked at both ends.
const char* const screenMovieFiles[] = {"Button_Sound.swf", "Button_Sound1.swf", "Button_Sound2.swf", "Tip_Sound1.swf",
                                        "FlashVars.swf"};

} // namespace

// Each test, and each data row, builds its own MainScreenHarness, so folder, clock and game state
// start afresh. Virtual time moves when a test advances it or when a clicked handler itself waits.
// What a click does at once can be checked directly, while anything the 25 ms tick decides, such
// as which trade buttons are enabled, needs a tick first.
class TestScreenLifecycle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rectangles are left, top, width and height in twips, 15 to a pixel, so the start button's
    // 1785 x 585 is 119 x 39 pixels. Visible and enabled are independent: the stop button shows
    // but is disabled before a game, while the hidden chart is enabled.
    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRectF>("twips");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("start") << "Img_button_start" << QRectF(9210, 8205, 1785, 585) << true << true;
        QTest::newRow("exit") << "Img_button_exit" << QRectF(9210, 9825, 1785, 585) << true << true;
        QTest::newRow("stop") << "Img_button_stop" << QRectF(9210, 9015, 1785, 585) << true << false;
        QTest::newRow("buy_sub") << "Img_button_buy_sub" << QRectF(13440, 9315, 1500, 1500) << true << false;
        QTest::newRow("close") << "button_WinClose" << QRectF(14715, 75, 300, 300) << true << true;
        QTest::newRow("minimise") << "button_WinMin" << QRectF(14025, 75, 300, 300) << true << true;
        QTest::newRow("chart") << "Share_List" << QRectF(1710, 2985, 8235, 3675) << false << true;
        QTest::newRow("prompt box") << "PromptBox" << QRectF(750, 7380, 8160, 3360) << false << true;
        QTest::newRow("notice 3") << "Swf_Rise" << QRectF(12720, 4560, 1905, 1905) << false << true;
        QTest::newRow("tip") << "Img_Tip" << QRectF(6540, 5895, 3465, 2280) << false << true;
        QTest::newRow("margin label") << "Lbl_Bail" << QRectF(12930, 6210, 1245, 270) << true << true;
    }

    void layout() {
        QFETCH(QString, control);
        QFETCH(QRectF, twips);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        MainScreenHarness h;
        const platform::Control* found = nullptr;
        // The search runs on after a match, so if several children carry the same name the last
        // one is compared.
        for (const platform::Control* child : h.frm->children()) {
            if (child->name() == control)
                found = child;
        }
        // A misspelt or missing control ends the test here, before the pointer is used.
        QVERIFY(found);
        QCOMPARE(QRectF(found->left(), found->top(), found->width(), found->height()), twips);
        QCOMPARE(found->visible(), visible);
        QCOMPARE(found->enabled(), enabled);
    }

    void load() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        QVERIFY(h.program.globals().MainShown);
        QCOMPARE(f.mouseIcon(), f.cursorNormal());
        QCOMPARE(f.mousePointer(), platform::MousePointer::Custom);
        // The geometry the tick and the gray buttons use, read from the controls.
        QCOMPARE(f.ButtonLeft[4], 13440);
        QCOMPARE(f.ButtonTop[2], 9825);
        QCOMPARE(f.ButtonWidth[0], 1785);
        QCOMPARE(f.ButtonHeight[7], 38);
        QCOMPARE(f.ButtonLeft[7], 246);
        // Entry 7 is kept in pixels and entry 6 in twips: offsets of 1 and 15 are the same
        // one-pixel shift.
        QCOMPARE(f.ButtonPressOffset[6], 15);
        QCOMPARE(f.ButtonPressOffset[7], 1);
        for (const char* file : screenMovieFiles)
            QVERIFY2(h.fileThere(QString::fromLatin1(file)), file);
        QCOMPARE(f.Lbl_Futures_Price.caption(), QStringLiteral("5000"));
        QCOMPARE(f.Lbl_LeaveTime_mm.caption(), QStringLiteral("3"));
        QCOMPARE(f.Lbl_LeaveTime_ss.caption(), QStringLiteral("00"));
        QCOMPARE(f.Lbl_Fund_Usable.caption(), QStringLiteral("1000000"));
        // windowsColour takes red from the lowest byte, so 0x156411 is red 17, green 100, blue 21,
        // not the order the hex digits suggest.
        QCOMPARE(f.Lbl_Fund_Usable.foreColor(), QColor(windowsColour(0x156411)));
        QCOMPARE(f.Lbl_Fund_Usable.alignment(), platform::Alignment::Right);
        QCOMPARE(f.Lbl_LeaveTime_mm.foreColor(), QColor(255, 255, 128));
        QCOMPARE(f.Lbl_LeaveTime_mm.font().family, QStringLiteral("Verdana"));
        QCOMPARE(f.Lbl_Yield.foreColor(), QColor(192, 10, 10));
        // No tick has run yet, so the strip is still at its starting place; the first tick would
        // move it 15 twips, to 8280.
        QCOMPARE(f.Img_ScrollText.left(), 8295.0);
        // Where the strip has not come in, the frame shows the strip's own blue: no seam travels with it.
        QVERIFY(f.Img_ScrollText.picture());
        QCOMPARE(f.Pic_ScrollText.backColor(), f.Img_ScrollText.picture()->image().pixelColor(1080, 12));
        // No rank.dat yet: the default tables, on the hidden rank page.
        QCOMPARE(f.RankWinyld[0].caption(), QStringLiteral("0.5%"));
        QCOMPARE(f.RankLoseyld[4].caption(), QStringLiteral("-0.1%"));
        QVERIFY(!f.RankWinner[0].visible());
        for (const platform::FormTimer* timer :
             {&f.Timer_button_status, &f.Timer_ScrollText, &f.Timer_Tip, &f.Timer_PromptText_WithBG})
            QVERIFY(timer->enabled());
        for (const platform::FormTimer* timer :
             {&f.Timer_PaintLine, &f.Timer_RiskCount, &f.Timer_glittery_button, &f.Timer_wink})
            QVERIFY(!timer->enabled());
        // True means that no timed prompt is waiting to be taken down; closeButtonDuringGame()
        // sees it turn false while one shows.
        QVERIFY(f.PromptWithBGDone);
        QVERIFY(f.AutoTipArmed);
        // The full-screen top-up movie covers the screen; its small twin the prompt box.
        QCOMPARE(QRectF(0, 0, f.Swf_AddBail.width(), f.Swf_AddBail.height()), QRectF(0, 0, 15360, 11520));
        // This twin is measured in pixels: the prompt box's 8160 twips / 15 = 544.
        QCOMPARE(f.Swf_AddBail_Little.width(), 544.0);
    }

    // Start, the four trade buttons, the clock to its end: the screen follows the game.
    void fullGameWithTheMouse() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        QVERIFY(f.state.GameRunning);
        QVERIFY(f.Share_List.visible());
        QVERIFY(!f.Img_button_start.enabled());
        QVERIFY(!f.Img_button_exit.enabled());
        QCOMPARE(f.Swf_Click_Sound1.movie(), h.folder.filePath(QStringLiteral("Button_Sound1.swf")));

        h.click(f.Img_button_buy_add);
        QCOMPARE(f.state.BuysHolds, 1);
        QCOMPARE(f.Swf_Click_Sound.movie(), h.folder.filePath(QStringLiteral("Button_Sound.swf")));
        // Only the start of the address is compared: the minus sign must be there, but the amount
        // after it is left open.
        QVERIFY(f.Swf_Rise[2].movie().startsWith(f.FlashVarsPath + QStringLiteral("?num=-")));
        // The close buttons are enabled by the tick, from the lots held, not by the order itself;
        // without this step sale_sub would still be gray.
        h.ticks(1);
        QVERIFY(f.Img_button_sale_sub.enabled());
        QVERIFY(!f.Img_button_buy_sub.enabled());
        h.click(f.Img_button_sale_add);
        QCOMPARE(f.state.SellsHolds, 1);
        h.ticks(40);
        // The names cross over: sale_sub sells the long lot counted in BuysHolds, and buy_sub buys
        // back the short lot counted in SellsHolds.
        h.click(f.Img_button_sale_sub);
        QCOMPARE(f.state.BuysHolds, 0);
        QVERIFY(f.state.HasClosedLong);
        h.ticks(1);
        h.click(f.Img_button_buy_sub);
        QCOMPARE(f.state.SellsHolds, 0);
        QVERIFY(f.state.HasClosedShort);
        // With no lot left on either side, the whole margin must have been released.
        QCOMPARE(f.state.Bail, 0);

        // A press on the gray close button after the last lot: no order, no change.
        h.ticks(1);
        h.click(f.Img_button_buy_sub);
        QCOMPARE(f.state.SellsHolds, 0);

        bool resultBoxWhileAsked = false;
        // The result box is gone again by the time advance() returns, so its visibility has to be
        // sampled from inside the open dialog.
        h.dialogs.whileOpen = [&] { resultBoxWhileAsked = f.ResultBox[0].visible() || f.ResultBox[1].visible(); };
        // The clock starts at 3:00, which is 180 seconds, so 181 more pass the end however little
        // the earlier ticks have used.
        h.scheduler.advance(181 * 1000);
        QVERIFY(!f.state.GameRunning);
        QCOMPARE(h.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(h.dialogs.shown.front().title, QStringLiteral("游戏结束"));
        // A game that breaks even shows neither box, so the expectation follows the profit instead
        // of assuming a win or a loss.
        QCOMPARE(resultBoxWhileAsked, f.state.GameProfit != 0);
        QVERIFY(!f.ResultBox[0].visible() && !f.ResultBox[1].visible());
        QVERIFY(!h.fileThere(QStringLiteral("Swf_win.swf")) && !h.fileThere(QStringLiteral("Swf_lose.swf")));
        QVERIFY(f.RankWinner[0].visible());
        QCOMPARE(f.mouseIcon(), f.cursorNormal());
        QCOMPARE(f.mousePointer(), platform::MousePointer::Custom);
        QVERIFY(!f.Share_List.visible());
        QVERIFY(f.Img_button_start.enabled());
        // The captions are back at the values load() checks, ready for another game.
        QCOMPARE(f.Lbl_Fund_Usable.caption(), QStringLiteral("1000000"));
        QCOMPARE(f.Lbl_LeaveTime_mm.caption(), QStringLiteral("3"));
        // The trade buttons turn gray on the next tick, not at the moment the game ends.
        h.ticks(1);
        QVERIFY(!f.Img_button_buy_add.enabled());
    }

    // Stopping with a lot still open must leave no holding behind, and the chart timer must be off
    // at once, without a further tick.
    void stopButtonEndsTheGame() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.click(f.Img_button_buy_add);
        h.click(f.Img_button_stop);
        QVERIFY(!f.state.GameRunning);
        QCOMPARE(f.state.BuysHolds, 0);
        QVERIFY(!f.Timer_PaintLine.enabled());
    }

    // During a game the close button is refused with a timed prompt of 3.5 seconds, and the game goes on.
    void closeButtonDuringGame() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.click(f.button_WinClose);
        QVERIFY(f.loaded());
        QVERIFY(f.PromptBox.visible());
        QVERIFY(f.PromptText_WithBG.visible());
        QVERIFY(!f.PromptWithBGDone);
        // 3400 ms and then 200 more bracket the 3500 ms limit: the prompt still shows at 3400 and
        // is gone by 3600.
        h.scheduler.advance(3400);
        QVERIFY(f.PromptText_WithBG.visible());
        h.scheduler.advance(200);
        QVERIFY(!f.PromptText_WithBG.visible());
        QVERIFY(f.state.GameRunning);
        // The game clock ran on behind the prompt: 25 ms from startGame() plus 3600 ms is 3625 ms,
        // or 3 whole seconds.
        QCOMPARE(f.state.ElapsedSeconds, 3);
        QVERIFY(h.program.globals().MainShown);
    }

    void minimiseAndRestoreDuringGame() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.click(f.button_WinMin);
        QCOMPARE(f.windowState(), platform::WindowState::Minimized);
        // Being minimised does not pause the game; all five seconds count, and trading works again
        // after the window is restored.
        h.scheduler.advance(5000);
        QVERIFY(f.state.GameRunning);
        QCOMPARE(f.state.ElapsedSeconds, 5);
        f.setWindowState(platform::WindowState::Maximized);
        h.click(f.Img_button_buy_add);
        QCOMPARE(f.state.BuysHolds, 1);
        QCOMPARE(f.Swf_AddBail.width(), 15360.0);
    }

    // The exit button clicked while the start button waits for the tip to go: the screen stays, as the handler
    // that waits still needs it, and the game starts.
    void exitWhileTheStartButtonWaits() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        // The idle tip falls due on the 401st tick; the further 400 ms give it time to appear, so
        // that the start button has a tip to wait for.
        h.ticks(401);
        h.scheduler.advance(400);
        QVERIFY(f.Img_Tip.visible());
        // click() returns only when the start handler has finished, so the second click must come
        // from a timer that fires while that handler waits on the virtual clock.
        platform::Timer player(h.scheduler, 10, [&] { h.click(f.Img_button_exit); });
        player.setEnabled(true);
        h.click(f.Img_button_start);
        player.setEnabled(false);
        // This proves that the exit press did arrive during the wait; otherwise the checks below
        // could pass with no exit click at all.
        QCOMPARE(f.state.PressedButton, QStringLiteral("FrmMain_Img_button_Exit1"));
        QVERIFY(f.loaded());
        QVERIFY(f.state.GameRunning);
        QVERIFY(!h.program.globals().ByeShown);
        // More ticks show that the exit was really dropped, not just put off until the handler had
        // returned.
        h.ticks(10);
        QVERIFY(f.Timer_button_status.enabled());
    }

    void leaving_data() {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("exit button") << false;
        QTest::newRow("close button") << true;
    }

    // Between games both leave for the farewell screen; the screen's movie files and timers go with it.
    void leaving() {
        QFETCH(bool, byClose);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        // The cast gives both arms of the conditional one common type, so that either button can
        // be passed to click().
        h.click(byClose ? static_cast<platform::Control&>(f.button_WinClose) : f.Img_button_exit);
        QVERIFY(!h.program.globals().MainShown);
        QVERIFY(h.program.globals().ByeShown);
        // Exactly one form on the host means that the farewell screen replaced the trading screen
        // and did not open beside it.
        QCOMPARE(h.nullHost.shown.size(), std::size_t{1});
        QCOMPARE(h.nullHost.shown.front(), static_cast<platform::Form*>(&h.program.screenAs<FrmBye>(Screen::Bye)));
        for (const char* file : screenMovieFiles)
            QVERIFY2(!h.fileThere(QString::fromLatin1(file)), file);
        // The form object outlives its closing, so its timers can still be read through f.
        QVERIFY(!f.Timer_button_status.enabled());
        QVERIFY(!f.Timer_ScrollText.enabled());
        // Leaving by the exit button sets the click sound's movie and leaving by the close button
        // does not, so the movie is empty exactly when byClose is true.
        QCOMPARE(f.Swf_Click_Sound1.movie().isEmpty(), byClose);
    }
};

QTEST_MAIN(TestScreenLifecycle)
#include "TestScreenLifecycle.moc"
