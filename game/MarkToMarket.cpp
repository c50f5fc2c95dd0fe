// Revaluation: floating profit or loss in 32-bit yuan, equity, available funds and the risk ratio.
#include "game/MarkToMarket.h"

#include "game/RiskCheck.h"

#include <algorithm>
#include <cmath>

namespace game {

double RiskRatio(std::int32_t bail, std::int32_t customerRights) {
    if (bail == 0)
        return 0;
    // Equity wiped out while margin is held: liquidate rather than divide by zero or by a negative number.
    if (customerRights <= 0)
        return LiquidationRiskRate;
    return static_cast<double>(bail) / customerRights;
}

void MarkToMarket(GameContext& g) {
    GameState& s = g.state;
    std::int32_t floating = 0;
    for (int i = 0; i < s.BuysHolds; ++i)
        floating += (s.FuturesPrice - s.BuyOpenPrices[i]) * ProfitPerPoint;
    for (int j = 0; j < s.SellsHolds; ++j)
        floating += (s.SellOpenPrices[j] - s.FuturesPrice) * ProfitPerPoint;

    s.FloatProfitLoss = floating;
    g.view.setCaption(ViewLabel::Lbl_Float_Profit_Loss, QString::number(s.FloatProfitLoss));
    s.CustomerRights = s.FundUsable + s.Bail + s.FloatProfitLoss;
    g.view.setCaption(ViewLabel::Lbl_Customer_Rights, QString::number(s.CustomerRights));
    s.AvailableFunds = s.FundUsable + s.FloatProfitLoss;
    g.view.setCaption(ViewLabel::Lbl_Fund_Usable, QString::number(s.AvailableFunds));
    s.RiskRate = RiskRatio(s.Bail, s.CustomerRights);

    if (s.RiskRate >= LiquidationRiskRate) {
        g.view.setTimerEnabled(ViewTimer::Timer_RiskCount, false);
        ShowRiskGauge(g, s.RiskRate);
        RiskCheck(g);
        // Enabling again restarts the 3.5-second period.
        g.view.setTimerEnabled(ViewTimer::Timer_RiskCount, true);
    }
}

void ShowRiskGauge(GameContext& g, double& ratio) {
    if (ratio > LiquidationRiskRate)
        ratio = LiquidationRiskRate;
    // Thirteen pictures, MP(0) to MP(12); a negative ratio shows the lowest.
    const int index = static_cast<int>(std::floor(ratio * 10));
    g.view.showGauge(std::clamp(index, 0, 12));
}

} // namespace game
