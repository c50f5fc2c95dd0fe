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

// |profit| in decimal, with "0" in front up to seven characters.
QString ProfitDigitsOf(std::int32_t profit);

// Int(profit / capital x 10000) in double precision, rounded down also below zero.
std::int32_t YieldOf(std::int32_t profit, std::int32_t capital);

} // namespace game
