// Dialog and label texts. Each lead-in ends with one ordinary space before the amount or yield it introduces.
#include "ranking/ResultTexts.h"
#include "game/FormatYield.h"
#include "ranking/PlayerName.h"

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
    const QString place = RankPlaceText(row) + QStringLiteral("。") + CrLf2 +
                          QStringLiteral("请输入您的姓名（排行榜完整显示 %1 个字以内）：").arg(ShownNameLength);
    if (side == WinnersSide)
        return OutcomeLines(QStringLiteral("恭喜恭喜，本次操作您赚了 "), amount, yieldText) +
               QStringLiteral("您成功进入盈利排行榜，列居盈利排行榜") + place;
    return OutcomeLines(QStringLiteral("客户您好，本次操作您赔了 "), amount, yieldText) +
           QStringLiteral("您不慎进入亏损排行榜，列居亏损排行榜") + place;
}

namespace {

// A rank label holds seven characters, "999.99%" or "-99.99%": from 1000 % on the hundredths give way to the
// whole percent, so that the largest yield a game can produce, "40359%", shows whole too.
QString RankYieldText(std::int32_t yield) {
    constexpr std::int32_t WholePercentFrom = 100000;
    if (yield >= WholePercentFrom)
        return QString::number(yield / 100) + u'%';
    return game::FormatYield(yield);
}

} // namespace

QString WinnerYieldText(std::int32_t yield) {
    return RankYieldText(yield);
}

QString LoserYieldText(std::int32_t yield) {
    if (yield != 0)
        return QStringLiteral("-") + RankYieldText(yield);
    return RankYieldText(yield);
}

} // namespace ranking
