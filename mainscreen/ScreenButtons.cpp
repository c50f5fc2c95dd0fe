// The trading screen's start, stop, exit, close and minimise buttons.
#include "game/GameClock.h"
#include "mainscreen/FrmMain.h"
#include "platform/Scheduler.h"

void FrmMain::playOnce(platform::MoviePlayer& player, const QString& path) {
    player.setMovie(path);
    player.setLoop(false);
    player.play();
}

void FrmMain::Img_button_start_Click() {
    // A second click while the first one still waits for the tip would start the game twice.
    if (!armed(QStringLiteral("FrmMain_Img_button_start1")) || startPending_)
        return;
    playOnce(Swf_Click_Sound1, ClickSound1Path);
    AutoTipArmed = false;
    TipIsAuto = false;
    TipShowing = false;
    TipFlashOff = false;
    TipFlashOffTicks = 0;
    startPending_ = true;
    waitUntilTipHidden();
    startPending_ = false;
    Share_List.setVisible(true);
    game::StartGame(context);
}

// The tip timer hides the tip on its next tick; the wait lets every other event run meanwhile. It gives up when
// nothing could ever hide the tip (the tip timer is off and no event is pending).
void FrmMain::waitUntilTipHidden() {
    ++waitDepth_;
    while (Img_Tip.visible() && Timer_Tip.running() && scheduler().doEvents()) {
    }
    --waitDepth_;
}

void FrmMain::Img_button_stop_Click() {
    if (!armed(QStringLiteral("FrmMain_Img_button_stop1")))
        return;
    playOnce(Swf_Click_Sound1, ClickSound1Path);
    game::StopGame(context);
}

void FrmMain::Img_button_exit_Click() {
    if (!armed(QStringLiteral("FrmMain_Img_button_Exit1")))
        return;
    playOnce(Swf_Click_Sound1, ClickSound1Path);
    ExitToFarewell();
}

void FrmMain::button_WinClose_Click() {
    if (!armed(QStringLiteral("FrmMain_button_WinClose1")))
        return;
    if (state.GameRunning)
        ShowPromptWithBG(6, DigitImages::Keep);
    else
        ExitToFarewell();
}

void FrmMain::button_WinMin_Click() {
    if (!armed(QStringLiteral("FrmMain_button_WinMin1")))
        return;
    setWindowState(platform::WindowState::Minimized);
}

void FrmMain::Img_hand_Click() {
    if (!armed(QStringLiteral("FrmMain_Img_hand1")))
        return;
    state.PressedButton = QStringLiteral("FrmMain_Img_button_start1");
    Img_button_start_Click();
}

void FrmMain::Img_Button_CloseTip_Click() {
    if (!armed(QStringLiteral("FrmMain_Img_Button_CloseTip1")))
        return;
    AutoTipArmed = false;
    TipIsAuto = false;
    TipShowing = false;
    TipFlashOff = false;
    TipFlashOffTicks = 0;
}
