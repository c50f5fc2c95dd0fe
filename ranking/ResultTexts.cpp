// Dialog and label texts. Each lead-in ends with one ordinary space before the amount or yield it introduces.
#include "ranking/ResultTexts.h"
#include "game/FormatYield.h"

namespace ranking {
namespace {

const QString CrLf2 = QStringLiteral("\r\n\r\n");

QString OutcomeLines(const QString& leadIn, std::int64_t amount, const QString& yieldText) {
    return leadIn + QString::number(amount) + QStringLiteral("元") + CrLf2 + QStringLiteral("本次操作的收益率为 ") +
           yieldText + CrLf2;
}

} // namespace

QString RankPlaceText(int row) {
    if (row == 0)
        return QStringLiteral("榜首");
    return QStringLiteral("第%1名").arg(row + 1);
}

QString BelowTableMessage(RankSide side, std::int64_t amount, const QString& yieldText) {
    if (side == WinnersSide)
        return OutcomeLines(QStringLiteral("客户您好，本次操作您赚了 "), amount, yieldText) +
               QStringLiteral("您没能进入盈利排行榜，请继续加油哦...");
    return OutcomeLines(QStringLiteral("客户您好，本次操作您赔了 "), amount, yieldText) +
           QStringLiteral("别灰心，请继续努力吧...");
}

QString EntersTablePrompt(RankSide side, std::int64_t amount, const QString& yieldText, int row) {
    const QString place = RankPlaceText(row) + QStringLiteral("。") + CrLf2 + QStringLiteral("请输入您的姓名：");
    if (side == WinnersSide)
        return OutcomeLines(QStringLiteral("恭喜恭喜，本次操作您赚了 "), amount, yieldText) +
               QStringLiteral("您成功进入盈利排行榜，列居盈利排行榜") + place;
    return OutcomeLines(QStringLiteral("客户您好，本次操作您赔了 "), amount, yieldText) +
           QStringLiteral("您不慎进入亏损排行榜，列居亏损排行榜") + place;
}

QString WinnerYieldText(std::int32_t yield) {
    return game::FormatYield(yield);
}

QString LoserYieldText(std::int32_t yield) {
    if (yield != 0)
        return QStringLiteral("-") + game::FormatYield(yield);
    return game::FormatYield(yield);
}

} // namespace ranking
