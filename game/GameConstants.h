// The fixed numbers of a game: money, prices, length, risk bands and timer intervals.
#pragma once

#include <cstdint>

namespace game {

inline constexpr std::int32_t StartingFunds = 1000000;
inline constexpr std::int32_t StartingPrice = 5000;
inline constexpr std::int16_t GameSeconds = 180;
// Yuan gained or lost per index point per lot.
inline constexpr std::int32_t ProfitPerPoint = 300;
// Yuan of margin per index point per lot.
inline constexpr std::int32_t MarginPerPoint = 45;
inline constexpr std::int32_t TopUpAmount = 300000;
// Digits of a result's amount in the prompt box, PAL(1) to PAL(7).
inline constexpr int ProfitDigitCount = 7;
inline constexpr std::int32_t LowestPrice = 4500;
inline constexpr std::int32_t HighestPrice = 5500;
// Above this risk ratio the price walk turns against the player.
inline constexpr double StrainRiskRate = 0.7;
inline constexpr double WarningRiskRate = 0.6;
inline constexpr double MarginCallRiskRate = 1.0;
inline constexpr double LiquidationRiskRate = 1.2;
inline constexpr int PaintLineIntervalMs = 1000;
inline constexpr int RiskCountIntervalMs = 3500;
// Entries of each opening-price stack, so at most this many lots per side.
inline constexpr int LotStackSize = 101;

} // namespace game
