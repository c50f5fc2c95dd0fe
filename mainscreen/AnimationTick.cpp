// The trading screen's 25 ms tick: button availability, cursor, pressed look, button pictures, the end of the
// top-up movie and the idle tip, then the prompt and highlight effects.
#include "assets/pictures/PictureLibrary.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/Guarded.h"
#include "shell/ModFileAttrib.h"

#include <cstdint>

void FrmMain::AnimationTick() {
    // Always all ten steps, in this order: a later step may place a control an earlier one moved.
    guarded([this] { tickTradeButtons(); });
    guarded([this] { tickCursor(); });
    guarded([this] { tickButtonPositions(); });
    guarded([this] { tickButtonPictures(); });
    guarded([this] { tickTopUpMovie(); });
    guarded([this] { tickIdleTip(); });
    guarded([this] { tickTradeNoticeColours(); });
    guarded([this] { tickPromptState(); });
    guarded([this] { tickPromptAnimation(); });
    guarded([this] { tickRankRowBlink(); });
}

void FrmMain::tickTradeButtons() {
    if (guardedTest([this] { return state.GameRunning; })) {
        // The margin of one lot; equal funds suffice.
        const std::int64_t margin = std::int64_t{state.FuturesPrice} * state.BailPerPoint;
        const bool canOpen = state.AvailableFunds >= margin;
        guarded([&] { Img_button_buy_add.setEnabled(canOpen); });
        guarded([&] { Img_button_sale_add.setEnabled(canOpen); });
        guarded([&] { Img_button_sale_sub.setEnabled(state.BuysHolds >= 1); });
        guarded([&] { Img_button_buy_sub.setEnabled(state.SellsHolds >= 1); });
        return;
    }
    guarded([this] { Timer_glittery_button.setEnabled(false); });
    guarded([this] { Img_button_AddBail.setPicture(addBailGray_); });
}

// A press whose release went to another window ends here.
void FrmMain::tickCursor() {
    if (guardedTest([this] { return !isForeground(); }))
        guarded([this] { setMouseIcon(cursorNormal_); });
}

void FrmMain::tickButtonPositions() {
    platform::Image* const buttons[] = {&Img_button_start,   &Img_button_stop,     &Img_button_exit,
                                        &Img_button_buy_add, &Img_button_sale_sub, &Img_button_sale_add,
                                        &Img_button_buy_sub, &Img_button_AddBail};
    const auto place = [&](int i, bool pressed) {
        const Long offset = pressed ? ButtonPressOffset[i] : 0;
        guarded([&] { buttons[i]->move(ButtonLeft[i] + offset, ButtonTop[i] + offset); });
    };
    // The pressed cursor is the sign that a left button is held.
    if (!guardedTest([this] { return mouseIcon() == cursorPressed_; })) {
        for (int i = 0; i < 8; ++i)
            place(i, false);
        return;
    }
    static const QString heldNames[] = {
        QStringLiteral("FrmMain_Img_button_start"),    QStringLiteral("FrmMain_Img_button_stop"),
        QStringLiteral("FrmMain_Img_button_Exit"),     QStringLiteral("FrmMain_Img_button_buy_add"),
        QStringLiteral("FrmMain_Img_button_sale_sub"), QStringLiteral("FrmMain_Img_button_sale_add"),
        QStringLiteral("FrmMain_Img_button_buy_sub"),  QStringLiteral("FrmMain_Img_button_AddBail"),
    };
    for (int i = 0; i < 8; ++i) {
        if (state.PressedButton != heldNames[i])
            continue;
        // The used-up top-up button does not go down.
        place(i, i < 7 || !guardedTest([this] { return Img_button_AddBail.picture() == addBailGray_; }));
        return;
    }
}

// The only place that gives the seven main buttons their pictures: coloured when enabled, gray when not.
void FrmMain::tickButtonPictures() {
    platform::Image* const buttons[] = {&Img_button_start,   &Img_button_stop,    &Img_button_exit,
                                        &Img_button_buy_add, &Img_button_buy_sub, &Img_button_sale_add,
                                        &Img_button_sale_sub};
    for (int i = 0; i < 7; ++i)
        guarded([&] { buttons[i]->setPicture(buttonPictures_[i][buttons[i]->enabled() ? 0 : 1]); });
}

void FrmMain::tickTopUpMovie() {
    if (!state.AddBailPlaying)
        return;
    guarded([this] { AddBailFrame = static_cast<Integer>(Swf_AddBail.currentFrame()); });
    if (guardedTest([this] { return Swf_AddBail.currentFrame() < AddBailTotalFrames - 1; })) {
        guarded([this] { Swf_AddBail.setVisible(true); });
        return;
    }
    endTopUpMovie();
}

// Hides and stops both top-up players and removes their files.
void FrmMain::endTopUpMovie() {
    guarded([this] { Swf_AddBail.setVisible(false); });
    guarded([this] { Swf_AddBail_Little.setVisible(false); });
    state.AddBailPlaying = false;
    guarded([this] { Swf_AddBail.stop(); });
    guarded([this] { Swf_AddBail_Little.stop(); });
    guarded([this] { ModFileAttrib::DeleteMediaFile(AddBailLittleMoviePath); });
    guarded([this] { ModFileAttrib::DeleteMediaFile(AddBailMoviePath); });
}

// The idle tip fires on the 401st tick without a game, about ten seconds, for as long as it is armed.
void FrmMain::tickIdleTip() {
    if (state.GameRunning)
        AutoTipIdleTicks = 0;
    if (!AutoTipArmed || state.GameRunning)
        return;
    if (++AutoTipIdleTicks <= 400)
        return;
    AutoTipIdleTicks = 0;
    TipIsAuto = true;
    TipShowing = true;
    TipFlashOff = true;
    TipFlashOffTicks = 0;
    guarded([this] { Swf_Tip_Sound1.setMovie(TipSoundPath); });
    guarded([this] { Swf_Tip_Sound1.setLoop(false); });
    guarded([this] { Swf_Tip_Sound1.play(); });
}
