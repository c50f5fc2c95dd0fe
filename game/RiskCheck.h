// The risk check: the prompt box by risk band, the margin call, and forced liquidation.
#pragma once

#include "game/GameContext.h"

#include <cstdint>

namespace game {

// Shows the gauge and, by the band of RiskRate, the result so far, nothing, the warning, the margin call or
// a forced liquidation, then the gauge again.
void RiskCheck(GameContext& g);

// Closes one lot at a time, newest long lots first, then newest short lots, until the ratio is below 1.0 or
// nothing is left; returns how many lots it closed.
std::int16_t ForcedLiquidation(GameContext& g);

} // namespace game
