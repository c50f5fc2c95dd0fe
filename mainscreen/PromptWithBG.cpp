// The timed prompt: a message with its own background that covers the prompt box for 3.5 seconds.
#include "assets/pictures/PictureLibrary.h"
#include "game/RiskCheck.h"
#include "mainscreen/FrmMain.h"

void FrmMain::ShowPromptWithBG(int index, DigitImages digits) {
    if (digits != DigitImages::Keep) {
        lbl_AddBailMaxAmount.setVisible(digits == DigitImages::Show);
        lbl_AddBail_Button_ClickTime.setVisible(digits == DigitImages::Show);
    }
    PromptWithBGDone = false;
    PromptWithBGTicks = 0;
    PromptText_WithBG.setPicture(pictures().get(QStringLiteral("PromptText_WithBG_Res"), index));
    PromptText_WithBG.setVisible(true);
    if (!PromptBox.visible())
        PromptBox.setVisible(true);
    // The same message shown again speaks again.
    PromptStateSeen = 0;
}

// Every 100 ms: a timed prompt expires after 35 ticks during a game, and at once when no game runs.
void FrmMain::promptTimerTick() {
    if (PromptWithBGDone)
        return;
    if (state.GameRunning && ++PromptWithBGTicks < 35)
        return;
    PromptWithBGDone = true;
    lbl_AddBailMaxAmount.setVisible(false);
    lbl_AddBail_Button_ClickTime.setVisible(false);
    PromptText_WithBG.setVisible(false);
    if (state.GameRunning)
        game::RiskCheck(context);
    else
        PromptBox.setVisible(false);
}
