// The press protocol of the trading screen's picture buttons, the cursor-only controls and the ignored keys.
#include "game/TradeButtons.h"
#include "mainscreen/FrmMain.h"

using platform::MouseEvent;

// Each row ties a control to the name its press writes into state.PressedButton and to the handler
// its click runs. Press and release share nothing but that string and the cursor;
// tickButtonPositions reads both to choose the button that goes down.
void FrmMain::wirePressProtocol() {
    struct Button {
        platform::Image& control;
        const char* heldName;
        std::function<void()> click;
    };
    // Both helpers yield the same argument-free callable, one from a member function, the other
    // from a free game function that is handed the form's context when the click runs.
    const auto member = [this](void (FrmMain::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    const auto trade = [this](void (*handler)(game::GameContext&)) { return [this, handler] { handler(context); }; };
    // The first eight names have to equal those in tickButtonPositions letter for letter, or that
    // button no longer goes down while held.
    const Button buttons[] = {
        {Img_button_start, "FrmMain_Img_button_start", member(&FrmMain::Img_button_start_Click)},
        {Img_button_stop, "FrmMain_Img_button_stop", member(&FrmMain::Img_button_stop_Click)},
        // The exit button's names are spelled with a capital E, unlike its control.
        {Img_button_exit, "FrmMain_Img_button_Exit", member(&FrmMain::Img_button_exit_Click)},
        {Img_button_buy_add, "FrmMain_Img_button_buy_add", trade(&game::Img_button_buy_add_Click)},
        {Img_button_sale_sub, "FrmMain_Img_button_sale_sub", trade(&game::Img_button_sale_sub_Click)},
        {Img_button_sale_add, "FrmMain_Img_button_sale_add", trade(&game::Img_button_sale_add_Click)},
        {Img_button_buy_sub, "FrmMain_Img_button_buy_sub", trade(&game::Img_button_buy_sub_Click)},
        {Img_button_AddBail, "FrmMain_Img_button_AddBail", member(&FrmMain::Img_button_AddBail_Click)},
        {button_WinClose, "FrmMain_button_WinClose", member(&FrmMain::button_WinClose_Click)},
        {button_WinMin, "FrmMain_button_WinMin", member(&FrmMain::button_WinMin_Click)},
        {Img_hand, "FrmMain_Img_hand", member(&FrmMain::Img_hand_Click)},
        {Img_Button_CloseTip, "FrmMain_Img_Button_CloseTip", member(&FrmMain::Img_Button_CloseTip_Click)},
    };
    for (const Button& button : buttons) {
        // The closures keep their own copies of the name, because this string and the table are
        // gone once the function returns.
        const QString held = QString::fromLatin1(button.heldName);
        button.control.onMouseDown = [this, held](const MouseEvent& e) { pressButton(e, held); };
        button.control.onMouseUp = [this, held](const MouseEvent& e) { releaseButton(e, held); };
        button.control.onClick = button.click;
    }
}

// A left press arms the button and shows the pressed cursor; a press of another button disarms it.
void FrmMain::pressButton(const MouseEvent& event, const QString& heldName) {
    if (event.button == platform::LeftButton)
        setMouseIcon(cursorPressed_);
    // A right press writes an empty string, which equals no held name, so the release that follows
    // leaves it empty.
    state.PressedButton = event.button == platform::LeftButton ? heldName : QString();
}

// The release goes to the pressed control wherever the pointer is; the platform decides whether a click follows.
void FrmMain::releaseButton(const MouseEvent& event, const QString& heldName) {
    if (event.button == platform::LeftButton)
        setMouseIcon(cursorNormal_);
    // A left press and release on the start button take the string from FrmMain_Img_button_start
    // to FrmMain_Img_button_start1, so a finished press differs from one still held. If another
    // name is stored, it stays.
    if (state.PressedButton == heldName)
        state.PressedButton = event.button == platform::LeftButton ? heldName + QLatin1Char('1') : QString();
}

// Leaves state.PressedButton alone, so a press here arms no button.
void FrmMain::pressCursorOnly(const MouseEvent& event) {
    if (event.button == platform::LeftButton)
        setMouseIcon(cursorPressed_);
}

void FrmMain::releaseCursorOnly(const MouseEvent& event) {
    if (event.button == platform::LeftButton)
        setMouseIcon(cursorNormal_);
}

// These assignments replace handlers set earlier, and the constructor calls this after
// wirePressProtocol: a picture button added to the list would lose its arming and releasing.
void FrmMain::wireCursorOnlyControls() {
    std::vector<platform::Control*> controls = {
        &Lbl_Futures_Price,
        &Lbl_LeaveTime_mm,
        &Lbl_LeaveTime_ss,
        &Lbl_Buys_Holds,
        &Lbl_Sells_Holds,
        &Lbl_Fund_Usable,
        &Lbl_Customer_Rights,
        &Lbl_Float_Profit_Loss,
        &Lbl_Bail,
        &Lbl_Yield,
        &GaugeBoard1,
        &MP_Disp,
        &Share_List,
        &PromptBox,
        &PromptText,
        &PromptText_WithBG,
        &Img_PromptBox_Ball,
        &Girl_Eye,
        &Girl_Mouth,
        &ForceSubAmount,
        &lbl_AddBailMaxAmount,
        &Img_ScrollText,
        &Img_Tip,
    };
    for (auto& digit : PAL)
        controls.push_back(digit.get());
    for (platform::Control* control : controls) {
        control->onMouseDown = [this](const MouseEvent& e) { pressCursorOnly(e); };
        control->onMouseUp = [this](const MouseEvent& e) { releaseCursorOnly(e); };
    }
}

// No key has an effect on the trading screen, Escape included.
void FrmMain::onKeyUp(int, int) {}
