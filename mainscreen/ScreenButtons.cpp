// The trading screen's buttons: the table of push buttons, their press wiring and the click handlers of the start,
// stop, exit, close and minimise buttons, the hand and the tip's close box.
#include "game/GameClock.h"
#include "game/TradeButtons.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/PlayOnce.h"
#include "platform/clock/Scheduler.h"

namespace {

// Connects the trading screen's clickable pictures to their handlers and carries out the clicks.
// wireButtons registers each control with press under a held name, and the handlers here go on
// only if press.released accepts that name, so the two spellings must agree. An accepted click
// leads to the game, the tips, the timed prompt, the top-up or the window itself. Starting a game
// takes longest: it closes the tip and then runs events until the tip is hidden, so other handlers
// can run in the middle of it.
const QString HandHeld = QStringLiteral("FrmMain_Img_hand");

} // namespace

// The one order of the push buttons: slot 0-6 on the form (one pixel is TwipsPerPixel), slot 7 in the prompt box.
PushButtons::Table FrmMain::pushButtonTable() {
    // Both lambdas turn a handler into a callback without arguments: trade for the free functions
    // that need the game context, procedure for the form's own methods. The callbacks capture
    // this, so they must not be called after the form is gone.
    const auto trade = [this](void (*handler)(game::GameContext&)) { return [this, handler] { handler(context); }; };
    const auto procedure = [this](void (FrmMain::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    const std::int32_t pixel = TwipsPerPixel;
    using game::ViewButton;
    // The exit button's names are spelled with a capital E, unlike its control.
    return {{
        {Img_button_start,
         QStringLiteral("FrmMain_Img_button_start"),
         pixel,
         QStringLiteral("Img_button_start_Res"),
         {},
         ViewButton::Img_button_start,
         procedure(&FrmMain::Img_button_start_Click)},
        {Img_button_stop,
         QStringLiteral("FrmMain_Img_button_stop"),
         pixel,
         QStringLiteral("Img_button_stop_Res"),
         {},
         ViewButton::Img_button_stop,
         procedure(&FrmMain::Img_button_stop_Click)},
        {Img_button_exit,
         QStringLiteral("FrmMain_Img_button_Exit"),
         pixel,
         QStringLiteral("Img_button_exit_Res"),
         {},
         ViewButton::Img_button_exit,
         procedure(&FrmMain::Img_button_exit_Click)},
        {Img_button_buy_add, QStringLiteral("FrmMain_Img_button_buy_add"), pixel,
         QStringLiteral("Img_button_buy_add_Res"), QStringLiteral("FrmMain_Img_button_buy_add_Gray"),
         ViewButton::Img_button_buy_add, trade(&game::Img_button_buy_add_Click)},
        {Img_button_sale_sub, QStringLiteral("FrmMain_Img_button_sale_sub"), pixel,
         QStringLiteral("Img_button_sale_sub_Res"), QStringLiteral("FrmMain_Img_button_sale_sub_Gray"),
         ViewButton::Img_button_sale_sub, trade(&game::Img_button_sale_sub_Click)},
        {Img_button_sale_add, QStringLiteral("FrmMain_Img_button_sale_add"), pixel,
         QStringLiteral("Img_button_sale_add_Res"), QStringLiteral("FrmMain_Img_button_sale_add_Gray"),
         ViewButton::Img_button_sale_add, trade(&game::Img_button_sale_add_Click)},
        {Img_button_buy_sub, QStringLiteral("FrmMain_Img_button_buy_sub"), pixel,
         QStringLiteral("Img_button_buy_sub_Res"), QStringLiteral("FrmMain_Img_button_buy_sub_Gray"),
         ViewButton::Img_button_buy_sub, trade(&game::Img_button_buy_sub_Click)},
        {Img_button_AddBail,
         QStringLiteral("FrmMain_Img_button_AddBail"),
         1,
         {},
         {},
         std::nullopt,
         procedure(&FrmMain::Img_button_AddBail_Click)},
    }};
}

void FrmMain::wireButtons() {
    for (PushButton& row : pushButtons.table())
        press.wireButton(row.image, row.heldName, row.click);
    // These four are not rows of the table, so their held names are given here and again in their
    // handlers. A change to one has to be made in both places; the hand avoids that by sharing
    // HandHeld.
    press.wireButton(button_WinClose, QStringLiteral("FrmMain_button_WinClose"), [this] { button_WinClose_Click(); });
    press.wireButton(button_WinMin, QStringLiteral("FrmMain_button_WinMin"), [this] { button_WinMin_Click(); });
    press.wireButton(Img_hand, HandHeld, [this] { Img_hand_Click(); });
    press.wireButton(Img_Button_CloseTip, QStringLiteral("FrmMain_Img_Button_CloseTip"),
                     [this] { Img_Button_CloseTip_Click(); });
}

void FrmMain::wireCursorOnlyControls() {
    // The list's type is spelled out because its entries are controls of different classes, from
    // which no common pointer type could be deduced. These controls get no click handler here.
    for (platform::Control* control : std::initializer_list<platform::Control*>{&Lbl_Futures_Price,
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
                                                                                &Img_Tip})
        press.wireCursorOnly(*control);
    for (auto& digit : PAL)
        press.wireCursorOnly(*digit);
}

// Presses, releases and clicks that reach the form itself all go to grayButtons unchanged; nothing
// is decided here.
void FrmMain::onMouseDown(const platform::MouseEvent& event) {
    grayButtons.mouseDown(event);
}

void FrmMain::onMouseUp(const platform::MouseEvent& event) {
    grayButtons.mouseUp(event);
}

void FrmMain::onClick() {
    grayButtons.click();
}

// No key has an effect on the trading screen, Escape included.
void FrmMain::onKeyUp(int, int) {}

// The order matters: the tip must be gone before the share list appears, and game::StartGame comes
// last, when the wait is over.
void FrmMain::Img_button_start_Click() {
    // A second click while the first one still waits for the tip would start the game twice.
    if (!press.released(QStringLiteral("FrmMain_Img_button_start")) || startPending_)
        return;
    playOnce(Swf_Click_Sound1, ClickSound1Path);
    // closeTip only clears the tip's flags. The pictures stay on screen until the next tipTick
    // hides them, which is why a wait follows.
    tips.closeTip();
    // Set before the wait, because the events run inside it can deliver another click on the start
    // button or the hand. That click then returns at the check above.
    startPending_ = true;
    waitUntilTipHidden();
    startPending_ = false;
    Share_List.setVisible(true);
    game::StartGame(context);
}

// The tip timer hides the tip on its next tick; the wait lets every other event run meanwhile. It gives up when
// nothing could ever hide the tip (the tip timer is off and no event is pending).
void FrmMain::waitUntilTipHidden() {
    // A count rather than a flag: should an event handled in the loop lead to a second wait, the
    // end of the inner one leaves the outer one still counted.
    ++waitDepth_;
    // The tests run from left to right, so a tip that is already hidden ends the wait without a
    // single event being handled.
    while (Img_Tip.visible() && Timer_Tip.running() && scheduler().doEvents()) {
    }
    --waitDepth_;
}

// GameRunning is not looked at here; game::StopGame is called for any accepted press.
void FrmMain::Img_button_stop_Click() {
    if (!press.released(QStringLiteral("FrmMain_Img_button_stop")))
        return;
    playOnce(Swf_Click_Sound1, ClickSound1Path);
    game::StopGame(context);
}

// The held name has the capital E of the table's row. GameRunning is not tested on this path,
// whereas the close box tests it in CloseOrRefuse.
void FrmMain::Img_button_exit_Click() {
    if (!press.released(QStringLiteral("FrmMain_Img_button_Exit")))
        return;
    playOnce(Swf_Click_Sound1, ClickSound1Path);
    ExitToFarewell();
}

void FrmMain::button_WinClose_Click() {
    if (!press.released(QStringLiteral("FrmMain_button_WinClose")))
        return;
    CloseOrRefuse();
}

// Makes no press check of its own; button_WinClose_Click does that first. While a game runs, the
// form stays open and prompt picture 6 appears with the top-up digits hidden.
void FrmMain::CloseOrRefuse() {
    // During a game the close box only asks to stop it first.
    if (state.GameRunning)
        timedPrompt.show(6, TimedPrompt::DigitImages::Hide);
    else
        ExitToFarewell();
}

void FrmMain::button_WinMin_Click() {
    if (!press.released(QStringLiteral("FrmMain_button_WinMin")))
        return;
    setWindowState(platform::WindowState::Minimized);
}

// The hand acts as a second start button. PressedButton is written before the start handler is
// called, since that handler makes a press check of its own. The startPending_ guard covers this
// route too.
void FrmMain::Img_hand_Click() {
    if (!press.released(HandHeld))
        return;
    state.PressedButton = QStringLiteral("FrmMain_Img_button_start1");
    Img_button_start_Click();
}

void FrmMain::Img_button_AddBail_Click() {
    if (press.released(QStringLiteral("FrmMain_Img_button_AddBail")))
        topUp.request();
}

// Nothing waits here, unlike in the start handler: the bubble disappears at the next tip tick.
void FrmMain::Img_Button_CloseTip_Click() {
    if (press.released(QStringLiteral("FrmMain_Img_Button_CloseTip")))
        tips.closeTip();
}
