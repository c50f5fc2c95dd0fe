// The arithmetic of a game's result: the money put in, the profit, the yield and the amount's digits. The prompt
// box's result so far and the rank tables both use it.
#pragma once

#include <QString>

#include <cstdint>

namespace game {

// The starting funds plus one top-up amount for each top-up.
std::int64_t GameCapital(std::int32_t addBailCount);

std::int32_t GameProfit(std::int32_t fundUsable, std::int32_t addBailCount);

// Hundredths of a percent, rounded down also below zero: the quotient first, then times 10000, in double
// precision, so 2,900 on 1,000,000 gives 28 (the product falls just short of 29) and -50 gives -1.
std::int32_t GameYield(std::int32_t profit, std::int32_t addBailCount);

// |profit| in decimal, with "0" in front up to ProfitDigitCount characters.
QString ProfitDigitsOf(std::int32_t profit);

} // namespace game
