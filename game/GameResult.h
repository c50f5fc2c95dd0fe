// The arithmetic of a game's result: the money put in, the profit, the yield and the amount's digits. The prompt
// box's result so far and the rank tables both use it.
#pragma once

#include <QString>

#include "game/GameConstants.h"

#include <cstdint>

namespace game {

// The starting funds plus one top-up amount for each top-up.
std::int64_t GameCapital(std::int32_t addBailCount);

std::int32_t GameProfit(std::int32_t fundUsable, std::int32_t addBailCount);

// Hundredths of a percent, rounded down also below zero: the quotient first, then times 10000, in double
// precision, so 2,900 on 1,000,000 gives 28 (the product falls just short of 29) and -50 gives -1.
std::int32_t GameYield(std::int32_t profit, std::int32_t addBailCount);

// The largest yields a game can produce, in hundredths of a percent (absolute, as the tables store them).
// Winners: a game's profit is the sum over its ticks of the net position times the price step times 300 yuan. The
// position is at most 101 lots (the stack of opening prices), a step at most 74 points (the strained walk's
// largest) and a game 180 ticks: 101 x 74 x 180 x 300 = 403,596,000 yuan on at least 1,000,000, 40,359.6 %.
// Losers: every revaluation that finds the risk ratio at 1.2 liquidates, so before a tick the equity is above the
// margin / 1.2, at least 168,750 yuan a lot, and a tick takes at most 74 x 300 = 22,200 a lot: the equity stays
// above 0, so no game loses more than the money put in, 100 %.
inline constexpr std::int32_t MaxWinnerYield =
    std::int32_t(std::int64_t{LotStackSize} * 74 * GameSeconds * ProfitPerPoint * 10000 / StartingFunds);
inline constexpr std::int32_t MaxLoserYield = 10000;

// |profit| in decimal, with "0" in front up to ProfitDigitCount characters.
QString ProfitDigitsOf(std::int32_t profit);

} // namespace game
