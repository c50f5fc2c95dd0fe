// The winners' and losers' top-five tables, their built-in defaults and the highlight of the newest row.
#pragma once

#include <QString>
#include <array>

namespace ranking {

// Five rows per table: row 0 is the first place.
constexpr int kRankRows = 5;

// Which table a result belongs to: profits go to the winners, losses to the losers.
enum RankSide { WinnersSide = 0, LosersSide = 1 };

struct RankTables {
    std::array<QString, kRankRows> RankWinName;
    std::array<qint32, kRankRows> RankWinYield{};  // hundredths of a percent, never negative
    std::array<qint32, kRankRows> RankWinAmount{}; // yuan, never negative
    std::array<QString, kRankRows> RankLoseName;
    std::array<qint32, kRankRows> RankLoseYield{};  // absolute value of the losing yield
    std::array<qint32, kRankRows> RankLoseAmount{}; // absolute value of the loss
    qint16 RankHighlightKind = 0;                   // 0 none, 1 a winners' row, 2 a losers' row
    qint16 RankHighlightRow = 0;
};

// One side's three columns, so the result rules can work on either table alike.
struct RankColumns {
    std::array<QString, kRankRows>& names;
    std::array<qint32, kRankRows>& yields;
    std::array<qint32, kRankRows>& amounts;
};

RankColumns ColumnsOf(RankTables& tables, RankSide side);

void SetDefaultRanks(RankTables& tables);

} // namespace ranking
