// Everything one game and the player's account consist of; the program keeps one, tests create them fresh.
#pragma once

#include "game/GameConstants.h"

#include <QString>

#include <array>
#include <cstdint>

namespace game {

// Long is 32-bit and Integer 16-bit: the arithmetic of the account depends on these widths.
struct GameState {
    std::int32_t FuturesPrice = 0;
    // The base of the next price step; equal to FuturesPrice between ticks.
    std::int32_t PrevFuturesPrice = 0;
    // Main sets it again at start-up; 45 so that a fresh state is ready to play.
    std::int32_t BailPerPoint = MarginPerPoint;
    // Cash not tied up as margin, without unrealised profit or loss.
    std::int32_t FundUsable = 0;
    // Margin held: the opening prices of the open lots times BailPerPoint.
    std::int32_t Bail = 0;
    std::int32_t FloatProfitLoss = 0;
    // Equity: FundUsable + Bail + FloatProfitLoss after every revaluation.
    std::int32_t CustomerRights = 0;
    // Bail / CustomerRights, capped at the liquidation level whenever the gauge shows it.
    double RiskRate = 0;
    std::int16_t BuysHolds = 0;
    std::int16_t SellsHolds = 0;
    // Opening prices, oldest first; entries from the holding count upwards are 0.
    std::array<std::int32_t, LotStackSize> BuyOpenPrices{};
    std::array<std::int32_t, LotStackSize> SellOpenPrices{};
    bool GameRunning = false;
    // The image button under a press, with "1" appended once it is released.
    QString PressedButton;
    // Scratch values of the price walk: 1 up, 0 down, and the size of the move.
    std::int32_t PriceDirection = 0;
    std::int32_t PriceStep = 0;
    // Newest and previous point of the price line, in chart pixels.
    std::int32_t ChartX = 0;
    std::int32_t ChartY = 0;
    std::int32_t LastChartX = 0;
    std::int32_t LastChartY = 0;

    // Values the trading screen keeps for the account.
    std::int16_t ElapsedSeconds = 0;
    // FundUsable + FloatProfitLoss: what an opening order may commit.
    std::int32_t AvailableFunds = 0;
    std::int32_t AddBailCount = 0;
    std::int32_t AddBailClicks = 0;
    bool AddBailPlaying = false;
    bool HasClosedLong = false;
    bool HasClosedShort = false;
    std::int32_t GameProfit = 0;
    // |GameProfit| with leading zeros up to seven characters, one per prompt digit.
    QString ProfitDigits;
    std::int16_t ForcedCloseCount = 0;
    // 0 none, 1 open long, 2 open short, 3 close long, 4 close short; the animation tick counts the ticks.
    std::int16_t TradeNoticeKind = 0;
    std::int16_t TradeNoticeTicks = 0;

    bool operator==(const GameState&) const = default;
};

} // namespace game
