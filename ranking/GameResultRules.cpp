// Result arithmetic and the rank insertion rule.
#include "ranking/GameResultRules.h"

#include <cmath>

namespace ranking {
namespace {

constexpr qint64 kStartingFunds = 1000000;
constexpr qint64 kTopUp = 300000;

} // namespace

qint64 GameBase(qint32 addBailCount) {
    return kStartingFunds + kTopUp * addBailCount;
}

qint32 GameProfit(qint32 fundUsable, qint32 addBailCount) {
    return qint32(fundUsable - GameBase(addBailCount));
}

qint32 GameYield(qint32 gameProfit, qint32 addBailCount) {
    const double quotient = double(gameProfit) / double(GameBase(addBailCount));
    return qint32(std::floor(quotient * 10000.0));
}

RankSide ResultSide(qint32 gameProfit) {
    return gameProfit > 0 ? WinnersSide : LosersSide;
}

bool EntersTable(const RankTables& tables, RankSide side, qint32 yield) {
    const auto& yields = side == WinnersSide ? tables.RankWinYield : tables.RankLoseYield;
    return yield >= yields[kRankRows - 1];
}

int InsertRank(RankTables& tables, RankSide side, qint32 yield, qint32 amount) {
    RankColumns columns = ColumnsOf(tables, side);
    int row = kRankRows - 1;
    for (int i = 0; i < kRankRows - 1; ++i) {
        if (columns.yields[i] < yield || (columns.yields[i] == yield && columns.amounts[i] < amount)) {
            row = i;
            break;
        }
    }
    for (int i = kRankRows - 1; i > row; --i) {
        columns.names[i] = columns.names[i - 1];
        columns.yields[i] = columns.yields[i - 1];
        columns.amounts[i] = columns.amounts[i - 1];
    }
    columns.yields[row] = yield;
    columns.amounts[row] = amount;
    return row;
}

} // namespace ranking
