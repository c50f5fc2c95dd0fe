// The end of a game: the result box with its movie, the outcome dialog, the name and the rank tables.
#pragma once

#include <QString>
#include <cstdint>

#include "ranking/RankTables.h"
#include "ranking/ResultScreen.h"

namespace platform {
class Dialogs;
}

namespace ranking {

struct GameResultInput {
    std::int32_t FundUsable = 0; // the whole account, every lot closed
    std::int32_t AddBailCount = 0;
    QString AppPath; // the application folder, ending in a separator
    QString RankFilePath;
};

struct GameResult {
    std::int32_t GameProfit = 0;
    std::int32_t GameYield = 0; // absolute, as the tables store it
    QString ResultMoviePath;    // empty for an even game
};

// Runs the whole end of a game on `screen` and `dialogs`; a result that enters a table gets its row, the highlight
// and a save to RankFilePath (a failed save keeps the row in memory and on screen).
GameResult ShowGameResult(RankTables& tables, ResultScreen& screen, platform::Dialogs& dialogs,
                          const GameResultInput& input);

} // namespace ranking
