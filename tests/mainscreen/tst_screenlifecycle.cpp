// The trading screen's layout and load, a whole game played with the mouse, and the ways off the screen.
#include "MainScreenHarness.h"
#include "mainscreen/WindowsColour.h"
#include "program/ScreenForms.h"
#include "screens/FrmBye.h"

#include <QTest>
#include <utility>

namespace {

const char* const screenMovieFiles[] = {"Button_Sound.swf", "Button_Sound1.swf", "Button_Sound2.swf", "Tip_Sound1.swf",
                                        "FlashVars.swf"};

enum Leave { ExitButton, CloseBox, DesktopRequest };

void leave(MainScreenHarness& h, int way) {
    if (way == DesktopRequest)
        h.frm->requestClose();
    else
        h.click(way == CloseBox ? static_cast<platform::Control&>(h.frm->button_WinClose) : h.frm->Img_button_exit);
}

} // namespace

class TestScreenLifecycle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startState_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("start") << "Img_button_start" << true << true;
        QTest::newRow("exit") << "Img_button_exit" << true << true;
        QTest::newRow("stop") << "Img_button_stop" << true << false;
        QTest::newRow("buy_sub") << "Img_button_buy_sub" << true << false;
        QTest::newRow("close") << "button_WinClose" << true << true;
        QTest::newRow("minimise") << "button_WinMin" << true << true;
        QTest::newRow("chart") << "Share_List" << false << true;
        QTest::newRow("prompt box") << "PromptBox" << false << true;
        QTest::newRow("notice") << "Swf_Rise" << false << true;
        QTest::newRow("tip") << "Img_Tip" << false << true;
        QTest::newRow("margin label") << "Lbl_Bail" << true << true;
    }

    // What shows and what answers when the screen has loaded.
    void startState() {
        QFETCH(QString, control);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        MainScreenHarness h;
        const platform::Control* found = nullptr;
        for (const platform::Control* child : h.frm->children()) {
            if (child->name() == control)
                found = child;
        }
        QVERIFY(found);
        QCOMPARE(found->visible(), visible);
        QCOMPARE(found->enabled(), enabled);
    }

    // Every control lies within the screen, a box's contents within their box (the ticker's strip scrolls through
    // its frame), and no two buttons overlap.
    void layout() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        const QRectF screen(0, 0, 1024, 768);
        for (const platform::Control* child : f.children()) {
            QVERIFY2(screen.contains(child->designRect()), qPrintable(child->name()));
            const auto* box = dynamic_cast<const platform::Container*>(child);
            if (!box || child == &f.Pic_ScrollText)
                continue;
            for (const platform::Control* content : box->children()) {
                // A label that sizes itself to its text is judged by where its text starts.
                const auto* label = dynamic_cast<const platform::Label*>(content);
                const QRectF place = content->designRect();
                QVERIFY2(label && label->autoSize() ? child->designRect().contains(place.topLeft())
                                                    : child->designRect().contains(place),
                         qPrintable(content->name()));
            }
        }
        std::vector<const platform::Control*> buttons = {&f.button_WinMin, &f.button_WinClose,
                                                         &f.Img_button_HelpRank[0], &f.Img_button_HelpRank[1]};
        for (PushButton& row : f.pushButtons.table())
            buttons.push_back(&row.image);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                QVERIFY2(!buttons[i]->designRect().intersects(buttons[j]->designRect()),
                         qPrintable(buttons[i]->name() + QLatin1Char('/') + buttons[j]->name()));
        }
    }

    void load() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        QVERIFY(h.program.globals().MainShown);
        QCOMPARE(f.mouseIcon(), f.press.normalCursor());
        QCOMPARE(f.mousePointer(), platform::MousePointer::Custom);
        for (const char* file : screenMovieFiles)
            QVERIFY2(h.fileThere(QString::fromLatin1(file)), file);
        QCOMPARE(f.Lbl_Futures_Price.caption(), QStringLiteral("5000"));
        QCOMPARE(f.Lbl_LeaveTime_mm.caption(), QStringLiteral("3"));
        QCOMPARE(f.Lbl_LeaveTime_ss.caption(), QStringLiteral("00"));
        QCOMPARE(f.Lbl_Fund_Usable.caption(), QStringLiteral("1000000"));
        QCOMPARE(f.Lbl_Fund_Usable.foreColor(), QColor(windowsColour(0x156411)));
        QCOMPARE(f.Lbl_Fund_Usable.alignment(), platform::Alignment::Right);
        QCOMPARE(f.Lbl_LeaveTime_mm.foreColor(), QColor(255, 255, 128));
        QCOMPARE(f.Lbl_LeaveTime_mm.font().family, QStringLiteral("Verdana"));
        QCOMPARE(f.Lbl_Yield.foreColor(), QColor(192, 10, 10));
        QCOMPARE(f.Img_ScrollText.left(), 8295.0);
        // Where the strip has not come in, the frame shows the strip's own blue: no seam travels with it.
        QVERIFY(f.Img_ScrollText.picture());
        QCOMPARE(f.Pic_ScrollText.backColor(), f.Img_ScrollText.picture()->image().pixelColor(1080, 12));
        // No rank.dat yet: the default tables, on the hidden rank page.
        QCOMPARE(f.RankWinyld[0].caption(), QStringLiteral("0.5%"));
        QCOMPARE(f.RankLoseyld[4].caption(), QStringLiteral("-0.1%"));
        QVERIFY(!f.RankWinner[0].visible());
        // The yield columns end under their headers; the losers' once stood two pixels left of theirs.
        QCOMPARE(f.RankWinyld[4].designRect().left(), 242.0);
        QCOMPARE(f.RankLoseyld[4].designRect().left(), 494.0);
        for (const platform::FormTimer* timer :
             {&f.Timer_button_status, &f.Timer_ScrollText, &f.Timer_Tip, &f.Timer_PromptText_WithBG})
            QVERIFY(timer->enabled());
        for (const platform::FormTimer* timer :
             {&f.Timer_PaintLine, &f.Timer_RiskCount, &f.Timer_glittery_button, &f.Timer_wink})
            QVERIFY(!timer->enabled());
        QVERIFY(f.timedPrompt.done());
        QVERIFY(f.tips.idleTipArmed());
        // The full-screen top-up movie covers the screen; its small twin the prompt box.
        QCOMPARE(QRectF(0, 0, f.Swf_AddBail.width(), f.Swf_AddBail.height()), QRectF(0, 0, 15360, 11520));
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
        QVERIFY(f.Swf_Rise[2].movie().startsWith(f.FlashVarsPath + QStringLiteral("?num=-")));
        h.ticks(1);
        QVERIFY(f.Img_button_sale_sub.enabled());
        QVERIFY(!f.Img_button_buy_sub.enabled());
        h.click(f.Img_button_sale_add);
        QCOMPARE(f.state.SellsHolds, 1);
        h.ticks(40);
        h.click(f.Img_button_sale_sub);
        QCOMPARE(f.state.BuysHolds, 0);
        QVERIFY(f.state.HasClosedLong);
        h.ticks(1);
        h.click(f.Img_button_buy_sub);
        QCOMPARE(f.state.SellsHolds, 0);
        QVERIFY(f.state.HasClosedShort);
        QCOMPARE(f.state.Bail, 0);

        // A press on the gray close button after the last lot: no order, no change.
        h.ticks(1);
        h.click(f.Img_button_buy_sub);
        QCOMPARE(f.state.SellsHolds, 0);

        bool resultBoxWhileAsked = false;
        h.dialogs.whileOpen = [&] { resultBoxWhileAsked = f.ResultBox[0].visible() || f.ResultBox[1].visible(); };
        h.scheduler.advance(181 * 1000);
        QVERIFY(!f.state.GameRunning);
        QCOMPARE(h.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(h.dialogs.shown.front().title, QStringLiteral("游戏结束"));
        QCOMPARE(resultBoxWhileAsked, f.state.GameProfit != 0);
        QVERIFY(!f.ResultBox[0].visible() && !f.ResultBox[1].visible());
        QVERIFY(!h.fileThere(QStringLiteral("Swf_win.swf")) && !h.fileThere(QStringLiteral("Swf_lose.swf")));
        QVERIFY(f.RankWinner[0].visible());
        QCOMPARE(f.mouseIcon(), f.press.normalCursor());
        QCOMPARE(f.mousePointer(), platform::MousePointer::Custom);
        QVERIFY(!f.Share_List.visible());
        QVERIFY(f.Img_button_start.enabled());
        QCOMPARE(f.Lbl_Fund_Usable.caption(), QStringLiteral("1000000"));
        QCOMPARE(f.Lbl_LeaveTime_mm.caption(), QStringLiteral("3"));
        h.ticks(1);
        QVERIFY(!f.Img_button_buy_add.enabled());
    }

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

    void closeButtonDuringGame_data() {
        QTest::addColumn<bool>("byDesktop");
        QTest::newRow("close box") << false;
        QTest::newRow("the desktop's close request") << true;
    }
    // During a game the close button is refused with a timed prompt of 3.5 seconds, and the game goes on. The
    // desktop's close request (its own close button, a key) used to be ignored without a word.
    void closeButtonDuringGame() {
        QFETCH(bool, byDesktop);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        if (byDesktop)
            f.requestClose();
        else
            h.click(f.button_WinClose);
        QVERIFY(f.loaded());
        QVERIFY(f.PromptBox.visible());
        QVERIFY(f.PromptText_WithBG.visible());
        QVERIFY(!f.timedPrompt.done());
        h.scheduler.advance(3400);
        QVERIFY(f.PromptText_WithBG.visible());
        h.scheduler.advance(200);
        QVERIFY(!f.PromptText_WithBG.visible());
        QVERIFY(f.state.GameRunning);
        QCOMPARE(f.state.ElapsedSeconds, 3);
        QVERIFY(h.program.globals().MainShown);
    }

    void minimiseAndRestoreDuringGame() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        h.click(f.button_WinMin);
        QCOMPARE(f.windowState(), platform::WindowState::Minimized);
        h.scheduler.advance(5000);
        QVERIFY(f.state.GameRunning);
        QCOMPARE(f.state.ElapsedSeconds, 5);
        f.setWindowState(platform::WindowState::Maximized);
        h.click(f.Img_button_buy_add);
        QCOMPARE(f.state.BuysHolds, 1);
        QCOMPARE(f.Swf_AddBail.width(), 15360.0);
    }

    void leaveDuringTheStartButtonsWait_data() { leaving_data(); }
    // Leaving while the start button waits for the tip to go: the screen stays while the handler needs it, and the
    // farewell follows as soon as the wait ends, with no game started.
    void leaveDuringTheStartButtonsWait() {
        QFETCH(int, way);
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.waitForIdleTip();
        QVERIFY(f.Img_Tip.visible());
        bool clicked = false;
        bool stayedWhileWaiting = false;
        platform::Timer player(h.scheduler, 10, [&] {
            if (std::exchange(clicked, true))
                return;
            leave(h, way);
            stayedWhileWaiting = f.loaded() && f.Img_Tip.visible();
        });
        player.setEnabled(true);
        h.click(f.Img_button_start);
        player.setEnabled(false);
        QVERIFY(stayedWhileWaiting);
        QVERIFY(!f.loaded());
        QVERIFY(h.program.globals().ByeShown);
        QVERIFY(!f.state.GameRunning);
        QVERIFY(!f.Timer_PaintLine.enabled());
    }

    // The game stopped during the top-up's movie and the exit button clicked before the wait saw it: the farewell
    // follows the end of the wait.
    void exitDuringTheTopUpsWait() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.startGame();
        f.PromptBox.setVisible(true);
        f.Img_button_AddBail.setVisible(true);
        bool clicked = false;
        platform::Timer player(h.scheduler, 300, [&] {
            if (std::exchange(clicked, true))
                return;
            h.click(f.Img_button_stop);
            h.click(f.Img_button_exit);
        });
        player.setEnabled(true);
        h.click(f.Img_button_AddBail);
        player.setEnabled(false);
        QVERIFY(!f.loaded());
        QVERIFY(h.program.globals().ByeShown);
    }

    // Every click on an enabled button plays its sound, a second one on the start button during its wait too.
    void secondStartClickDuringTheWaitSounds() {
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        h.waitForIdleTip();
        QVERIFY(f.Img_Tip.visible());
        bool sounded = false;
        platform::Timer player(h.scheduler, 10, [&] {
            if (!f.Img_button_start.enabled() || !f.Img_Tip.visible())
                return;
            f.Swf_Click_Sound1.stop();
            f.Swf_Click_Sound1.gotoFrame(0);
            h.click(f.Img_button_start);
            sounded = f.Swf_Click_Sound1.playing();
        });
        player.setEnabled(true);
        h.click(f.Img_button_start);
        player.setEnabled(false);
        QVERIFY(sounded);
        QVERIFY(f.state.GameRunning);
        QCOMPARE(f.state.ElapsedSeconds, 0);
    }

    void leaving_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("exit button") << int(ExitButton);
        QTest::newRow("close button") << int(CloseBox);
        QTest::newRow("the desktop's close request") << int(DesktopRequest);
    }

    // Between games all leave for the farewell screen; the screen's movie files and timers go with it.
    void leaving() {
        QFETCH(int, way);
        const bool byClose = way != ExitButton;
        MainScreenHarness h;
        FrmMain& f = *h.frm;
        leave(h, way);
        QVERIFY(!h.program.globals().MainShown);
        QVERIFY(h.program.globals().ByeShown);
        QCOMPARE(h.nullHost.shown.size(), std::size_t{1});
        QCOMPARE(h.nullHost.shown.front(), static_cast<platform::Form*>(&h.program.screenAs<FrmBye>(Screen::Bye)));
        for (const char* file : screenMovieFiles)
            QVERIFY2(!h.fileThere(QString::fromLatin1(file)), file);
        QVERIFY(!f.Timer_button_status.enabled());
        QVERIFY(!f.Timer_ScrollText.enabled());
        QCOMPARE(f.Swf_Click_Sound1.movie().isEmpty(), byClose);
    }
};

QTEST_MAIN(TestScreenLifecycle)
#include "tst_screenlifecycle.moc"
