// The texts of the end-of-game dialogs and of the rank and help panel.
#pragma once

#include <QString>
#include <cstdint>

#include "ranking/RankTables.h"

namespace ranking {

inline const QString GameOverTitle = QStringLiteral("游戏结束");
inline const QString EvenMessage = QStringLiteral("客户您好，本次操作您既没有盈利也没有亏损。");
// Under the help text while the tables lie in a folder the system empties at logout.
inline const QString TemporaryTablesNote = QStringLiteral("温馨提示：本次排行榜只能暂存在临时文件夹，注销后将被清空。");

// "榜首" for the first place, "第N名" for the others.
QString RankPlaceText(int row);

// The message box of a result that stays below its table. `amount` is shown without a sign, `yieldText` with.
QString BelowTableMessage(RankSide side, std::int64_t amount, const QString& yieldText);

// The name box prompt of a result that enters its table at `row`.
QString EntersTablePrompt(RankSide side, std::int64_t amount, const QString& yieldText, int row);

// The yield labels of the panel: losers' yields are stored positive and shown with a minus, except 0.0%; from
// 1000 % on in whole percents, so that the text fits its label.
QString WinnerYieldText(std::int32_t yield);
QString LoserYieldText(std::int32_t yield);

} // namespace ranking
