// Game lifecycle: what is reset, shown and enabled at the start, every second and at the stop.
#include "game/GameClock.h"

#include "game/MarkToMarket.h"
#include "game/Orders.h"
#include "game/PriceChart.h"
#include "game/PriceGenerator.h"

namespace game {
namespace {

// Runs a game from start to stop by changing the shared GameState and passing each visible effect
// to the TradingView. StartGame resets everything and switches the timers on; each clock tick then
// moves the price, extends the chart and revalues the account. The tick after the last second
// calls StopGame, which closes the holdings, shows the result and puts the account back to its
// starting values.
constexpr WinColor ChartLineColor = 0x000000FF;
constexpr int ChartLineWidth = 2;
constexpr int RiseMovieCount = 4;

void SetRiseMoviesVisible(TradingView& view, bool visible) {
    for (int i = 0; i < RiseMovieCount; ++i)
        view.setRiseVisible(i, visible);
}

void ShowAccount(GameContext& g) {
    const GameState& s = g.state;
    g.view.setCaption(ViewLabel::Lbl_Buys_Holds, QString::number(s.BuysHolds));
    g.view.setCaption(ViewLabel::Lbl_Sells_Holds, QString::number(s.SellsHolds));
    g.view.setCaption(ViewLabel::Lbl_Fund_Usable, QString::number(s.FundUsable));
    g.view.setCaption(ViewLabel::Lbl_Customer_Rights, QString::number(s.CustomerRights));
    g.view.setCaption(ViewLabel::Lbl_Float_Profit_Loss, QString::number(s.FloatProfitLoss));
    g.view.setCaption(ViewLabel::Lbl_Bail, QString::number(s.Bail));
}

void SetGameTimers(TradingView& view, bool enabled) {
    view.setTimerEnabled(ViewTimer::Timer_PaintLine, enabled);
    view.setTimerEnabled(ViewTimer::Timer_RiskCount, enabled);
}

} // namespace

void ResetAccount(GameContext& g) {
    GameState& s = g.state;
    s.BuysHolds = 0;
    s.SellsHolds = 0;
    s.FundUsable = StartingFunds;
    s.AvailableFunds = StartingFunds;
    // Without holdings there is no margin or floating result, so the customer's rights equal the
    // usable funds.
    s.CustomerRights = s.FundUsable;
    s.FloatProfitLoss = 0;
    s.Bail = 0;
    s.AddBailCount = 0;
    s.AddBailClicks = 0;
    ShowAccount(g);
    s.RiskRate = 0;
    ShowRiskGauge(g, s.RiskRate);
}

void StartGame(GameContext& g) {
    GameState& s = g.state;
    s.GameRunning = true;
    SetRiseMoviesVisible(g.view, true);
    s.ElapsedSeconds = 0;
    s.FuturesPrice = StartingPrice;
    s.PrevFuturesPrice = StartingPrice;
    const ChartPoint origin = PriceToChartPoint(0, StartingPrice);
    // The last and the current point both begin at second 0 and the starting price, so the first
    // tick draws its segment from there.
    s.LastChartX = s.ChartX = origin.x;
    s.LastChartY = s.ChartY = origin.y;
    g.view.clearChart();
    s.HasClosedShort = false;
    s.HasClosedLong = false;
    g.view.setCaption(ViewLabel::Lbl_Futures_Price, QString::number(StartingPrice));
    ShowLeaveTime(g.view, GameSeconds);
    g.view.SwitchHelpRank(0);
    ResetAccount(g);
    g.view.resetRankHighlight();
    g.view.ShowRanks();
    SetButtonsForPhase(g.view, RunningPhase);
    // The timers go on last, when all that the first tick reads has been set.
    SetGameTimers(g.view, true);
}

void Timer_PaintLine(GameContext& g) {
    GameState& s = g.state;
    ++s.ElapsedSeconds;
    // The 181st tick prices nothing: the countdown has shown 0:00 for a second.
    if (s.ElapsedSeconds > GameSeconds) {
        StopGame(g);
        return;
    }
    // The first tick shows 179 seconds, as 2:59, and the 180th shows 0:00.
    ShowLeaveTime(g.view, static_cast<std::int16_t>(GameSeconds - s.ElapsedSeconds));
    s.FuturesPrice = NextPrice(s, g.random);
    g.view.setCaption(ViewLabel::Lbl_Futures_Price, QString::number(s.FuturesPrice));
    const ChartPoint point = PriceToChartPoint(s.ElapsedSeconds, s.FuturesPrice);
    s.ChartX = point.x;
    s.ChartY = point.y;
    g.view.drawChartLine(s.LastChartX, s.LastChartY, s.ChartX, s.ChartY, ChartLineWidth, ChartLineColor);
    // The previous price and point are replaced only after the segment is drawn, because the line
    // needs both ends.
    s.PrevFuturesPrice = s.FuturesPrice;
    s.LastChartX = s.ChartX;
    s.LastChartY = s.ChartY;
    // Revaluation comes after the price change, so the account is valued at the price just shown.
    MarkToMarket(g);
}

void StopGame(GameContext& g) {
    GameState& s = g.state;
    s.GameRunning = false;
    SetRiseMoviesVisible(g.view, false);
    // The timers are stopped before the lots are closed, so no further tick is due for a finished
    // game.
    SetGameTimers(g.view, false);
    SetButtonsForPhase(g.view, IdlePhase);
    g.view.setVisible(ViewControl::PromptBox, false);
    // The result must see a flat account with everything realised in FundUsable.
    if (s.BuysHolds > 0)
        CloseLong(g, s.BuysHolds);
    if (s.SellsHolds > 0)
        CloseShort(g, s.SellsHolds);
    // Cleared after the closings, so that no notice kind they may leave outlasts the game.
    s.TradeNoticeKind = NoTradeNotice;
    // The result has to come before ResetAccount, which overwrites FundUsable and AddBailCount
    // with their starting values.
    g.view.ShowGameResult();
    s.RiskRate = 0;
    ShowRiskGauge(g, s.RiskRate);
    g.view.clearChart();
    g.view.setCaption(ViewLabel::Lbl_Futures_Price, QString::number(StartingPrice));
    ShowLeaveTime(g.view, GameSeconds);
    ResetAccount(g);
    g.view.setVisible(ViewControl::Share_List, false);
}

void ShowLeaveTime(TradingView& view, std::int16_t seconds) {
    view.setCaption(ViewLabel::Lbl_LeaveTime_mm, QString::number(seconds / 60));
    // Only the seconds are padded: 65 gives 1 and 05.
    view.setCaption(ViewLabel::Lbl_LeaveTime_ss, QString::number(seconds % 60).rightJustified(2, u'0'));
}

void SetButtonsForPhase(TradingView& view, std::int16_t phase) {
    if (phase != IdlePhase && phase != RunningPhase)
        return;
    const bool running = phase == RunningPhase;
    view.setEnabled(ViewButton::Img_button_start, !running);
    view.setEnabled(ViewButton::Img_button_stop, running);
    view.setEnabled(ViewButton::Img_button_exit, !running);
    view.setEnabled(ViewButton::Img_button_buy_add, running);
    view.setEnabled(ViewButton::Img_button_sale_add, running);
    // The closing buttons follow the holdings; the animation tick enables them.
    view.setEnabled(ViewButton::Img_button_sale_sub, false);
    view.setEnabled(ViewButton::Img_button_buy_sub, false);
}

} // namespace game
