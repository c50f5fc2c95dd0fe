// The end of a game, step by step: the movie loops behind the dialog and stops once it is closed.
#include "ranking/ShowGameResult.h"
#include "game/FormatYield.h"
#include "game/GameResult.h"
#include "platform/services/Dialogs.h"
#include "ranking/GameResultRules.h"
#include "ranking/PlayerName.h"
#include "ranking/RankFile.h"
#include "ranking/ResultTexts.h"

#include <cstdlib>

namespace ranking {
namespace {

QString ResultMovieName(RankSide side) {
    return side == WinnersSide ? QStringLiteral("Swf_win.swf") : QStringLiteral("Swf_lose.swf");
}

// A result good or bad enough for its table: insert, ask for the name, highlight, refresh and save.
void EnterTable(RankTables& tables, ResultScreen& screen, platform::Dialogs& dialogs, const GameResultInput& input,
                RankSide side, const GameResult& result, const QString& yieldText) {
    const std::int64_t amount = std::llabs(std::int64_t(result.GameProfit));
    const int row = InsertRank(tables, side, result.GameYield, std::int32_t(amount));
    const QString answer = dialogs.inputBox(EntersTablePrompt(side, amount, yieldText, row), GameOverTitle,
                                            NamePromptDefault, MaxNameLength);
    ColumnsOf(tables, side).names[row] = PlayerName(answer);
    tables.RankHighlightKind = side == WinnersSide ? 1 : 2;
    tables.RankHighlightRow = std::int16_t(row);
    // Takes in the rows another copy saved meanwhile; a failed save changes nothing the player sees.
    SaveNewRank(tables, input.RankFilePath, side, row);
    screen.ShowRanks();
}

} // namespace

GameResult ShowGameResult(RankTables& tables, ResultScreen& screen, platform::Dialogs& dialogs,
                          const GameResultInput& input) {
    screen.setArrowCursor();
    GameResult result;
    result.GameProfit = game::GameProfit(input.FundUsable, input.AddBailCount);
    const std::int32_t signedYield = game::GameYield(result.GameProfit, input.AddBailCount);
    const QString yieldText = game::FormatYield(signedYield);
    result.GameYield = std::int32_t(std::llabs(std::int64_t(signedYield)));

    if (result.GameProfit == 0) {
        dialogs.messageBox(EvenMessage, GameOverTitle, platform::MessageIcon::Information);
    } else {
        const RankSide side = ResultSide(result.GameProfit);
        result.ResultMoviePath = input.AppPath + ResultMovieName(side);
        screen.writeResultMovie(side, result.ResultMoviePath);
        screen.playResultMovie(side, result.ResultMoviePath);
        screen.showResultBox(side);
        if (EntersTable(tables, side, result.GameYield)) {
            EnterTable(tables, screen, dialogs, input, side, result, yieldText);
        } else {
            const std::int64_t amount = std::llabs(std::int64_t(result.GameProfit));
            dialogs.messageBox(BelowTableMessage(side, amount, yieldText), GameOverTitle,
                               platform::MessageIcon::Information);
        }
        screen.stopResultMovie(side);
        screen.hideResultBox(side);
        screen.deleteResultMovie(result.ResultMoviePath);
    }
    screen.setCustomCursor();
    screen.SwitchHelpRank(1);
    return result;
}

} // namespace ranking
