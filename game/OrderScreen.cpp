// Order markers on the chart and notice texts.
#include "game/OrderScreen.h"

#include <array>

namespace game {
namespace {

// "+" & amount & "元", except that a closing order returning less than nothing shows a plain "-".
QString Credit(std::int32_t amount) {
    return (amount < 0 ? QString() : QStringLiteral("+")) + QString::number(amount) + u'元';
}

QString Debit(std::int32_t amount) {
    return QStringLiteral("-") + QString::number(amount) + u'元';
}

} // namespace

void MarkOrder(GameContext& g, OrderKind kind) {
    g.view.markChart(kind, g.state.ChartX, g.state.ChartY);
}

void PlayOrderNotices(GameContext& g, OrderKind kind, std::int32_t funds, std::int32_t margin) {
    const bool opening = kind == OrderKind::OpenLong || kind == OrderKind::OpenShort;
    const bool longSide = kind == OrderKind::OpenLong || kind == OrderKind::CloseLong;
    // The lot texts stay "1手" whatever the lot count: larger orders happen only while the notices are hidden.
    const QString lots = opening ? QStringLiteral("+1手") : QStringLiteral("-1手");
    const std::array<QString, 4> texts = {
        longSide ? lots : QString(),
        longSide ? QString() : lots,
        opening ? Debit(funds) : Credit(funds),
        opening ? Credit(margin) : Debit(margin),
    };
    for (int i = 0; i < 4; ++i) {
        // Loading the empty text first restarts the movie even when the text is unchanged.
        g.view.loadRiseMovie(i, QStringLiteral("?num="));
        if (!texts[i].isEmpty())
            g.view.loadRiseMovie(i, QStringLiteral("?num=") + texts[i]);
        g.view.playRiseMovie(i);
    }
}

} // namespace game
