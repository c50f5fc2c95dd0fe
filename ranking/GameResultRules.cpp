// The result's table and the rank insertion rule.
#include "ranking/GameResultRules.h"

namespace ranking {

RankSide ResultSide(std::int32_t gameProfit) {
    return gameProfit > 0 ? WinnersSide : LosersSide;
}

bool EntersTable(const RankTables& tables, RankSide side, std::int32_t yield) {
    const auto& yields = side == WinnersSide ? tables.RankWinYield : tables.RankLoseYield;
    return yield >= yields[RankRows - 1];
}

int InsertRank(RankTables& tables, RankSide side, std::int32_t yield, std::int32_t amount) {
    RankColumns columns = ColumnsOf(tables, side);
    // The last row is taken without a comparison, so callers check EntersTable first; otherwise a
    // lower yield would replace a better one.
    int row = RankRows - 1;
    for (int i = 0; i < RankRows - 1; ++i) {
        if (columns.yields[i] < yield || (columns.yields[i] == yield && columns.amounts[i] < amount)) {
            row = i;
            break;
        }
    }
    // Copies from the bottom up, so no row is overwritten before it has moved: for row 2, 3 goes
    // to 4, then 2 to 3.
    for (int i = RankRows - 1; i > row; --i) {
        columns.names[i] = columns.names[i - 1];
        columns.yields[i] = columns.yields[i - 1];
        columns.amounts[i] = columns.amounts[i - 1];
    }
    // The name at this row is still the previous holder's until the caller sets it.
    columns.yields[row] = yield;
    columns.amounts[row] = amount;
    return row;
}

} // namespace ranking
