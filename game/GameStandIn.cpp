// The game rules the trading screen calls, in their simplest form: a flat price, one-lot orders, no risk bands,
// default rank tables. The game and ranking rules replace them.
#include "game/FrmMain.h"

// Plays a game at a constant price: StartGame resets the form's fields and starts the timers,
// GameClockTick counts the seconds, and StopGame closes what is still held. Orders arrive through
// tradeClick and end in openLot or closeLots, which move margin between FundUsable and Bail. As
// the price does not move, the sum of the two stays the same through any order. MarkToMarket then
// derives the remaining account figures and their labels from them.
void FrmMain::ResetAccount() {
    BuysHolds = 0;
    SellsHolds = 0;
    FundUsable = 1000000;
    AvailableFunds = 1000000;
    CustomerRights = FundUsable;
    FloatProfitLoss = 0;
    Bail = 0;
    AddBailCount = 0;
    AddBailClicks = 0;
    Lbl_Buys_Holds.setCaption(QString::number(BuysHolds));
    Lbl_Sells_Holds.setCaption(QString::number(SellsHolds));
    Lbl_Fund_Usable.setCaption(QString::number(FundUsable));
    Lbl_Customer_Rights.setCaption(QString::number(CustomerRights));
    Lbl_Float_Profit_Loss.setCaption(QString::number(FloatProfitLoss));
    Lbl_Bail.setCaption(QString::number(Bail));
    RiskRate = 0;
}

void FrmMain::StartGame() {
    GameRunning = true;
    for (auto& notice : Swf_Rise)
        notice->setVisible(true);
    ElapsedSeconds = 0;
    FuturesPrice = 5000;
    PrevFuturesPrice = 5000;
    Share_List.cls();
    Lbl_Futures_Price.setCaption(QStringLiteral("5000"));
    ShowLeaveTime(180);
    SwitchHelpRank(0);
    ResetAccount();
    RankHighlightKind = 0;
    RankHighlightRow = 0;
    ShowRanks();
    SetButtonsForPhase(1);
    Timer_PaintLine.setEnabled(true);
    Timer_RiskCount.setEnabled(true);
}

void FrmMain::GameClockTick() {
    // The count is raised before the test, so call 180 still shows 0:00 and call 181 stops the
    // game.
    if (++ElapsedSeconds > 180) {
        StopGame();
        return;
    }
    ShowLeaveTime(180 - ElapsedSeconds);
    MarkToMarket();
}

void FrmMain::StopGame() {
    GameRunning = false;
    for (auto& notice : Swf_Rise)
        notice->setVisible(false);
    Timer_PaintLine.setEnabled(false);
    Timer_RiskCount.setEnabled(false);
    SetButtonsForPhase(0);
    PromptBox.setVisible(false);
    if (BuysHolds > 0)
        closeLots(BuysHolds, 0);
    if (SellsHolds > 0)
        closeLots(0, SellsHolds);
    SwitchHelpRank(1);
    Share_List.cls();
    Lbl_Futures_Price.setCaption(QStringLiteral("5000"));
    ShowLeaveTime(180);
    ResetAccount();
    Share_List.setVisible(false);
}

void FrmMain::SetButtonsForPhase(int phase) {
    // An unknown phase leaves the buttons as they are.
    if (phase != 0 && phase != 1)
        return;
    const bool running = phase == 1;
    Img_button_start.setEnabled(!running);
    Img_button_stop.setEnabled(running);
    Img_button_exit.setEnabled(!running);
    Img_button_buy_add.setEnabled(running);
    Img_button_sale_add.setEnabled(running);
    // Both closing buttons are off in either phase, as a game begins with nothing to close.
    Img_button_sale_sub.setEnabled(false);
    Img_button_buy_sub.setEnabled(false);
}

void FrmMain::ShowLeaveTime(int seconds) {
    Lbl_LeaveTime_mm.setCaption(QString::number(seconds / 60));
    // Two digits in base 10, filled with '0': 5 seconds appear as 05.
    Lbl_LeaveTime_ss.setCaption(QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

void FrmMain::MarkToMarket() {
    // The price stays at its opening level, so holdings have no floating result.
    FloatProfitLoss = 0;
    CustomerRights = FundUsable + Bail + FloatProfitLoss;
    AvailableFunds = FundUsable + FloatProfitLoss;
    // The share of the customer's rights tied up as margin; the test avoids dividing by zero when
    // no rights are left.
    RiskRate = CustomerRights > 0 ? static_cast<double>(Bail) / CustomerRights : 0;
    // This label shows AvailableFunds, which equals FundUsable while the floating result is 0.
    Lbl_Fund_Usable.setCaption(QString::number(AvailableFunds));
    Lbl_Customer_Rights.setCaption(QString::number(CustomerRights));
    Lbl_Float_Profit_Loss.setCaption(QString::number(FloatProfitLoss));
}

void FrmMain::RiskCheck() {}

void FrmMain::SwitchHelpRank(int mode) {
    // Mode 0 hides all labels of the six rank columns and any other value shows them.
    HelpRankMode = mode;
    for (auto* table : {&RankWinOrder, &RankWinner, &RankWinyld, &RankLoseOrder, &RankLoser, &RankLoseyld}) {
        for (auto& label : *table)
            label->setVisible(mode != 0);
    }
}

void FrmMain::ShowRanks() {}

bool FrmMain::LoadRanks(const QString&) {
    // Reports that nothing was loaded, whatever the path.
    return false;
}

void FrmMain::SetDefaultRanks() {}

// One lot at a time at the flat price: the margin comes back, nothing is won or lost.
bool FrmMain::openLot(bool isLong) {
    const Long cost = FuturesPrice * BailPerPoint;
    // Tested before anything changes, so a refused order leaves the account untouched. Funds
    // exactly equal to the cost are enough.
    if (AvailableFunds < cost)
        return false;
    FundUsable -= cost;
    Bail += cost;
    (isLong ? BuysHolds : SellsHolds) += 1;
    Lbl_Bail.setCaption(QString::number(Bail));
    (isLong ? Lbl_Buys_Holds : Lbl_Sells_Holds).setCaption(QString::number(isLong ? BuysHolds : SellsHolds));
    // Only the margin and holdings labels are written here; MarkToMarket refreshes the funds,
    // rights and floating result.
    MarkToMarket();
    return true;
}

bool FrmMain::closeLots(int longLots, int shortLots) {
    // Both sides are checked before either is changed, so a request for too many lots closes none.
    if (BuysHolds < longLots || SellsHolds < shortLots)
        return false;
    // The margin is worked out from the present price, which matches what openLot took only
    // because the price is constant. Closing two long lots and one short releases the margin of
    // three.
    const Long released = (longLots + shortLots) * FuturesPrice * BailPerPoint;
    FundUsable += released;
    Bail -= released;
    BuysHolds -= longLots;
    SellsHolds -= shortLots;
    Lbl_Bail.setCaption(QString::number(Bail));
    Lbl_Buys_Holds.setCaption(QString::number(BuysHolds));
    Lbl_Sells_Holds.setCaption(QString::number(SellsHolds));
    MarkToMarket();
    return true;
}

// Shared path of the four order buttons: it checks that the named button is armed, plays the
// click, then runs the order through a member pointer. closedFlag is null for opening orders,
// which have no flag to set.
void FrmMain::tradeClick(const QString& releasedName, bool (FrmMain::*order)(), bool* closedFlag) {
    if (!armed(releasedName))
        return;
    playOnce(Swf_Click_Sound, ClickSoundPath);
    // The sound has already played by now, so a refused order is still heard, but it sets no flag
    // and skips RiskCheck.
    if (!(this->*order)())
        return;
    if (closedFlag)
        *closedFlag = true;
    RiskCheck();
}

void FrmMain::Img_button_buy_add_Click() {
    tradeClick(QStringLiteral("FrmMain_Img_button_buy_add1"), &FrmMain::OpenLong, nullptr);
}

void FrmMain::Img_button_sale_add_Click() {
    tradeClick(QStringLiteral("FrmMain_Img_button_sale_add1"), &FrmMain::OpenShort, nullptr);
}

// Selling here reduces the long side, so it closes a long lot and sets the long flag.
void FrmMain::Img_button_sale_sub_Click() {
    tradeClick(QStringLiteral("FrmMain_Img_button_sale_sub1"), &FrmMain::CloseLong, &HasClosedLong);
}

// Buying back reduces the short side, the mirror image of the handler above.
void FrmMain::Img_button_buy_sub_Click() {
    tradeClick(QStringLiteral("FrmMain_Img_button_buy_sub1"), &FrmMain::CloseShort, &HasClosedShort);
}

bool FrmMain::OpenLong() {
    return openLot(true);
}

bool FrmMain::OpenShort() {
    return openLot(false);
}

bool FrmMain::CloseLong() {
    return closeLots(1, 0);
}

bool FrmMain::CloseShort() {
    return closeLots(0, 1);
}
