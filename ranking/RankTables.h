// The winners' and losers' top-five tables, their built-in defaults and the highlight of the newest row.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace ranking {

// Five rows per table: row 0 is the first place.
constexpr int RankRows = 5;

// Which table a result belongs to: profits go to the winners, losses to the losers.
enum RankSide { WinnersSide = 0, LosersSide = 1 };

struct RankTables {
    std::array<QString, RankRows> RankWinName;
    std::array<std::int32_t, RankRows> RankWinYield{};  // hundredths of a percent, never negative
    std::array<std::int32_t, RankRows> RankWinAmount{}; // yuan, never negative
    std::array<QString, RankRows> RankLoseName;
    std::array<std::int32_t, RankRows> RankLoseYield{};  // absolute value of the losing yield
    std::array<std::int32_t, RankRows> RankLoseAmount{}; // absolute value of the loss
    std::int16_t RankHighlightKind = 0;                  // 0 none, 1 a winners' row, 2 a losers' row
    std::int16_t RankHighlightRow = 0;
};

// One side's three columns, so the result rules can work on either table alike.
struct RankColumns {
    std::array<QString, RankRows>& names;
    std::array<std::int32_t, RankRows>& yields;
    std::array<std::int32_t, RankRows>& amounts;
};

RankColumns ColumnsOf(RankTables& tables, RankSide side);

void SetDefaultRanks(RankTables& tables);

} // namespace ranking
