// Order markers (text printed on the chart, centred by its measured size) and notice texts.
#include "game/OrderScreen.h"

#include <array>

namespace game {
namespace {

// Light red for the long side, light green for the short side.
constexpr WinColor LongMarkerColor = 0x00B0A8F9;
constexpr WinColor ShortMarkerColor = 0x00A5FA9E;

struct Marker {
    QString text;
    WinColor color;
    int fontSize;
    // Offset of the cell's centre from the chart point.
    double dx;
    double dy;
};

Marker MarkerOf(OrderKind kind) {
    switch (kind) {
    case OrderKind::OpenLong:
        return {QStringLiteral("↑"), LongMarkerColor, 10, -1, 0};
    case OrderKind::OpenShort:
        return {QStringLiteral("↓"), ShortMarkerColor, 10, -1, 0};
    case OrderKind::CloseLong:
        return {QStringLiteral("。"), LongMarkerColor, 14, 4, -5};
    case OrderKind::CloseShort:
        return {QStringLiteral("。"), ShortMarkerColor, 14, 4, -5};
    }
    return {};
}

// "+" & amount & "元", except that a closing order returning less than nothing shows a plain "-".
QString Credit(std::int32_t amount) {
    return (amount < 0 ? QString() : QStringLiteral("+")) + QString::number(amount) + u'元';
}

QString Debit(std::int32_t amount) {
    return QStringLiteral("-") + QString::number(amount) + u'元';
}

} // namespace

void PrintOrderMarker(GameContext& g, OrderKind kind) {
    const Marker m = MarkerOf(kind);
    const TextExtent extent = g.view.measureChartText(m.text, m.fontSize);
    const double left = g.state.ChartX + m.dx - extent.width / 2;
    const double top = g.state.ChartY + m.dy - extent.height / 2;
    g.view.printChartText(m.text, m.color, m.fontSize, left, top);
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
