// The arithmetic of a game's result: profit, yield, which table it concerns and where it enters.
#pragma once

#include <cstdint>

#include "ranking/RankTables.h"

namespace ranking {

// The money put into the account: 1,000,000 yuan plus 300,000 for each margin top-up.
std::int64_t GameBase(std::int32_t addBailCount);

std::int32_t GameProfit(std::int32_t fundUsable, std::int32_t addBailCount);

// Hundredths of a percent, rounded down also below zero: the quotient first, then times 10000, in double
// precision, so 2,900 on 1,000,000 gives 28 (the product falls just short of 29) and -50 gives -1.
std::int32_t GameYield(std::int32_t gameProfit, std::int32_t addBailCount);

// The result's table: winners for a profit, losers for a loss (no table for an even game).
RankSide ResultSide(std::int32_t gameProfit);

// Whether a result of yield `yield` (absolute) reaches the fifth place of its table.
bool EntersTable(const RankTables& tables, RankSide side, std::int32_t yield);

// Makes room for the result and returns its row: before the first row it beats on yield, or on amount at an
// equal yield; below rows equal in both; the fifth place when it only ties that place's yield. The rows below
// move down, the old fifth place drops out, and the new row gets the yield and amount (its name comes later).
int InsertRank(RankTables& tables, RankSide side, std::int32_t yield, std::int32_t amount);

} // namespace ranking
