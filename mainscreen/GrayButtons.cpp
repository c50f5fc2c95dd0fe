// The form's own mouse handling: presses on disabled trade buttons land on the form, which answers them.
#include "mainscreen/FrmMain.h"

namespace {

// Slots 3 to 6 of the button geometry, with the names a press on the disabled button writes.
struct GrayButton {
    int slot;
    const char* heldName;
};

const GrayButton grayButtons[] = {
    {3, "FrmMain_Img_button_buy_add_Gray"},
    {4, "FrmMain_Img_button_sale_sub_Gray"},
    {5, "FrmMain_Img_button_sale_add_Gray"},
    {6, "FrmMain_Img_button_buy_sub_Gray"},
};

} // namespace

const platform::Image& FrmMain::tradeButton(int slot) const {
    const platform::Image* buttons[] = {&Img_button_buy_add, &Img_button_sale_sub, &Img_button_sale_add,
                                        &Img_button_buy_sub};
    return *buttons[slot - 3];
}

// The index into grayButtons of the disabled trade button whose rectangle holds (x, y), edges included; -1 if none.
int FrmMain::grayButtonAt(double x, double y) const {
    for (int i = 0; i < 4; ++i) {
        const int slot = grayButtons[i].slot;
        const bool inside = x >= ButtonLeft[slot] && x <= ButtonLeft[slot] + ButtonWidth[slot] &&
                            y >= ButtonTop[slot] && y <= ButtonTop[slot] + ButtonHeight[slot];
        if (inside && !tradeButton(slot).enabled())
            return i;
    }
    return -1;
}

void FrmMain::onMouseDown(const platform::MouseEvent& event) {
    const bool left = event.button == platform::LeftButton;
    if (left)
        setMouseIcon(cursorPressed_);
    const int gray = grayButtonAt(event.x, event.y);
    state.PressedButton = left && gray >= 0 ? QString::fromLatin1(grayButtons[gray].heldName) : QString();
}

void FrmMain::onMouseUp(const platform::MouseEvent& event) {
    const bool left = event.button == platform::LeftButton;
    if (left)
        setMouseIcon(cursorNormal_);
    const int gray = grayButtonAt(event.x, event.y);
    const bool released = left && gray >= 0 && state.PressedButton == QString::fromLatin1(grayButtons[gray].heldName);
    state.PressedButton = released ? state.PressedButton + QLatin1Char('1') : QString();
}

void FrmMain::onClick() {
    int index = -1;
    for (int i = 0; i < 4; ++i) {
        if (state.PressedButton == QString::fromLatin1(grayButtons[i].heldName) + QLatin1Char('1'))
            index = i;
    }
    if (index < 0)
        return;
    if (!state.GameRunning) {
        // The not-started tip, shown from the tip timer's next tick.
        AutoTipArmed = false;
        TipIsAuto = false;
        TipShowing = true;
        TipFlashOff = true;
        TipFlashOffTicks = 0;
        playOnce(Swf_Tip_Sound1, TipSoundPath);
        return;
    }
    playOnce(Swf_Click_Sound2, ClickSound2Path);
    ShowPromptWithBG(index, DigitImages::Hide);
}
