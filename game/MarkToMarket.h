// Revaluation of the open lots at the current price, and the risk gauge.
#pragma once

#include "game/GameContext.h"

#include <cstdint>

namespace game {

// The risk ratio Bail / CustomerRights; with margin held and no positive equity, the liquidation level.
double RiskRatio(std::int32_t bail, std::int32_t customerRights);

// Recomputes FloatProfitLoss, CustomerRights, AvailableFunds and RiskRate and shows them; at the liquidation
// level it runs the risk check at once, with the periodic check paused around it.
void MarkToMarket(GameContext& g);

// Caps `ratio` at the liquidation level in the caller's variable and shows gauge picture Int(ratio x 10).
void ShowRiskGauge(GameContext& g, double& ratio);

} // namespace game
