// Where a game's result goes: which table it concerns and where it enters (its arithmetic is game/GameResult.h).
#pragma once

#include <cstdint>

#include "ranking/RankTables.h"

namespace ranking {

// The result's table: winners for a profit, losers for a loss (no table for an even game).
RankSide ResultSide(std::int32_t gameProfit);

// Whether a result of yield `yield` (absolute) reaches the fifth place of its table.
bool EntersTable(const RankTables& tables, RankSide side, std::int32_t yield);

// Makes room for the result and returns its row: before the first row it beats on yield, or on amount at an
// equal yield; below rows equal in both; the fifth place when it only ties that place's yield. The rows below
// move down, the old fifth place drops out, and the new row gets the yield and amount (its name comes later).
int InsertRank(RankTables& tables, RankSide side, std::int32_t yield, std::int32_t amount);

} // namespace ranking
