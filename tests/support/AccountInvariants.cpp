// The account rules that hold between any two events of a game, checked from outside the game.
#include "support/AccountInvariants.h"

#include "game/GameConstants.h"
#include "game/GameState.h"

#include <cstdint>

namespace {

// Recomputes the margin and the floating result from the opening prices of the live lots and
// compares them with the totals the state carries. accountFault returns at the first broken rule,
// so a later check can rely on the earlier ones, and every fault text ends with the figures from
// describe. The state is only read.
QString describe(const game::GameState& s) {
    return QStringLiteral(" (price %1, lots %2 long / %3 short, FundUsable %4, Bail %5, FloatProfitLoss %6, "
                          "CustomerRights %7)")
        .arg(s.FuturesPrice)
        .arg(s.BuysHolds)
        .arg(s.SellsHolds)
        .arg(s.FundUsable)
        .arg(s.Bail)
        .arg(s.FloatProfitLoss)
        .arg(s.CustomerRights);
}

} // namespace

// The range check comes first because the counts decide which entries the loop treats as live. A
// count equal to LotStackSize is already a fault.
QString accountFault(const game::GameState& s) {
    if (s.BuysHolds < 0 || s.BuysHolds >= game::LotStackSize || s.SellsHolds < 0 || s.SellsHolds >= game::LotStackSize)
        return QStringLiteral("lot count out of range") + describe(s);
    // 64-bit sums, so that an overflow in the program's 32-bit arithmetic shows as a mismatch.
    std::int64_t openPrices = 0;
    std::int64_t floating = 0;
    for (int i = 0; i < game::LotStackSize; ++i) {
        const bool liveLong = i < s.BuysHolds;
        const bool liveShort = i < s.SellsHolds;
        // With BuysHolds at 2, entries 0 and 1 are live and every long entry from 2 on must be 0.
        if ((!liveLong && s.BuyOpenPrices[i] != 0) || (!liveShort && s.SellOpenPrices[i] != 0))
            return QStringLiteral("a closed stack entry is not 0") + describe(s);
        if (liveLong) {
            openPrices += s.BuyOpenPrices[i];
            // At a price of 105 a long lot opened at 100 counts +5 points, and a short lot opened
            // at 100 counts -5.
            floating += std::int64_t{s.FuturesPrice - s.BuyOpenPrices[i]} * game::ProfitPerPoint;
        }
        if (liveShort) {
            openPrices += s.SellOpenPrices[i];
            floating += std::int64_t{s.SellOpenPrices[i] - s.FuturesPrice} * game::ProfitPerPoint;
        }
    }
    if (s.Bail != openPrices * s.BailPerPoint)
        return QStringLiteral("Bail is not the opening prices of the live lots times the margin per point") +
               describe(s);
    if (s.FloatProfitLoss != floating)
        return QStringLiteral("FloatProfitLoss does not match the live lots at the current price") + describe(s);
    // Widening the first operand makes the whole sum 64-bit, since it is added from left to right.
    if (std::int64_t{s.CustomerRights} != std::int64_t{s.FundUsable} + s.Bail + s.FloatProfitLoss)
        return QStringLiteral("CustomerRights is not FundUsable + Bail + FloatProfitLoss") + describe(s);
    return {};
}
