// The arithmetic of a game's result: profit, yield, which table it concerns and where it enters.
#pragma once

#include <QtGlobal>

#include "game/GameConstants.h"
#include "ranking/RankTables.h"

namespace ranking {

// The largest yields a game can produce, in hundredths of a percent (absolute, as the tables store them).
// Winners: a game's profit is the sum over its ticks of the net position times the price step times 300 yuan. The
// position is at most 101 lots (the stack of opening prices), a step at most 74 points (the strained walk's
// largest) and a game 180 ticks: 101 x 74 x 180 x 300 = 403,596,000 yuan on at least 1,000,000, 40,359.6 %.
// Losers: every revaluation that finds the risk ratio at 1.2 liquidates, so before a tick the equity is above the
// margin / 1.2, at least 168,750 yuan a lot, and a tick takes at most 74 x 300 = 22,200 a lot: the equity stays
// above 0, so no game loses more than the money put in, 100 %.
constexpr qint32 kMaxWinnerYield =
    qint32(qint64(game::LotStackSize) * 74 * game::GameSeconds * game::ProfitPerPoint * 10000 / game::StartingFunds);
constexpr qint32 kMaxLoserYield = 10000;

// The money put into the account: 1,000,000 yuan plus 300,000 for each margin top-up.
qint64 GameBase(qint32 addBailCount);

qint32 GameProfit(qint32 fundUsable, qint32 addBailCount);

// Hundredths of a percent, rounded down also below zero: the quotient first, then times 10000, in double
// precision, so 2,900 on 1,000,000 gives 28 (the product falls just short of 29) and -50 gives -1.
qint32 GameYield(qint32 gameProfit, qint32 addBailCount);

// The result's table: winners for a profit, losers for a loss (no table for an even game).
RankSide ResultSide(qint32 gameProfit);

// Whether a result of yield `yield` (absolute) reaches the fifth place of its table.
bool EntersTable(const RankTables& tables, RankSide side, qint32 yield);

// Makes room for the result and returns its row: before the first row it beats on yield, or on amount at an
// equal yield; below rows equal in both; the fifth place when it only ties that place's yield. The rows below
// move down, the old fifth place drops out, and the new row gets the yield and amount (its name comes later).
int InsertRank(RankTables& tables, RankSide side, qint32 yield, qint32 amount);

} // namespace ranking
