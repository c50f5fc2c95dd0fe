// The end of a game, step by step: the movie loops behind the dialog and stops once it is closed.
#include "ranking/ShowGameResult.h"
#include "game/FormatYield.h"
#include "platform/Dialogs.h"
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
    const qint64 amount = std::llabs(qint64(result.GameProfit));
    const int row = InsertRank(tables, side, result.GameYield, qint32(amount));
    const QString answer = dialogs.inputBox(EntersTablePrompt(side, amount, yieldText, row), kGameOverTitle,
                                            kNamePromptDefault, kMaxNameLength);
    ColumnsOf(tables, side).names[row] = PlayerName(answer);
    tables.RankHighlightKind = side == WinnersSide ? 1 : 2;
    tables.RankHighlightRow = qint16(row);
    // Takes in the rows another copy saved meanwhile; a failed save changes nothing the player sees.
    SaveNewRank(tables, input.RankFilePath, side, row);
    screen.ShowRanks();
}

} // namespace

GameResult ShowGameResult(RankTables& tables, ResultScreen& screen, platform::Dialogs& dialogs,
                          const GameResultInput& input) {
    screen.SetArrowCursor();
    GameResult result;
    result.GameProfit = GameProfit(input.FundUsable, input.AddBailCount);
    const qint32 signedYield = GameYield(result.GameProfit, input.AddBailCount);
    const QString yieldText = game::FormatYield(signedYield);
    result.GameYield = qint32(std::llabs(qint64(signedYield)));

    if (result.GameProfit == 0) {
        dialogs.messageBox(kEvenMessage, kGameOverTitle, platform::MessageIcon::Information);
    } else {
        const RankSide side = ResultSide(result.GameProfit);
        result.ResultMoviePath = input.AppPath + ResultMovieName(side);
        screen.WriteResultMovie(side, result.ResultMoviePath);
        screen.PlayResultMovie(side, result.ResultMoviePath);
        screen.ShowResultBox(side);
        if (EntersTable(tables, side, result.GameYield)) {
            EnterTable(tables, screen, dialogs, input, side, result, yieldText);
        } else {
            const qint64 amount = std::llabs(qint64(result.GameProfit));
            dialogs.messageBox(BelowTableMessage(side, amount, yieldText), kGameOverTitle,
                               platform::MessageIcon::Information);
        }
        screen.StopResultMovie(side);
        screen.HideResultBox(side);
        screen.DeleteResultMovie(result.ResultMoviePath);
    }
    screen.SetCustomCursor();
    screen.SwitchHelpRank(1);
    return result;
}

} // namespace ranking
