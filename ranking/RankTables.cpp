// The built-in tables: 上榜客户1 to 5 win 0.5% down to 0.1%, 上榜客户6 to 10 lose as much.
#include "ranking/RankTables.h"

namespace ranking {

RankColumns ColumnsOf(RankTables& tables, RankSide side) {
    if (side == WinnersSide)
        return {tables.RankWinName, tables.RankWinYield, tables.RankWinAmount};
    return {tables.RankLoseName, tables.RankLoseYield, tables.RankLoseAmount};
}

void SetDefaultRanks(RankTables& tables) {
    for (int i = 0; i < RankRows; ++i) {
        const std::int32_t yield = 50 - 10 * i; // 0.5% for the first place, 0.1% less per place
        const std::int32_t amount = 100 * yield;
        tables.RankWinName[i] = QStringLiteral("上榜客户%1").arg(i + 1);
        tables.RankWinYield[i] = yield;
        tables.RankWinAmount[i] = amount;
        tables.RankLoseName[i] = QStringLiteral("上榜客户%1").arg(i + 1 + RankRows);
        tables.RankLoseYield[i] = yield;
        tables.RankLoseAmount[i] = amount;
    }
}

} // namespace ranking
