// Order arithmetic in 32-bit yuan: margin booked on opening, margin plus 300 a point returned on closing.
#include "game/Orders.h"

#include "game/MarkToMarket.h"
#include "game/OrderScreen.h"

namespace game {
namespace {

enum class Side { Long, Short };

// References into the caller's GameState, so Open and Close share one body for both sides and
// their writes land directly in the account.
struct SideRefs {
    std::int16_t& holds;
    std::array<std::int32_t, LotStackSize>& openPrices;
    ViewLabel holdsLabel;
};

SideRefs RefsOf(GameState& s, Side side) {
    if (side == Side::Long)
        return {s.BuysHolds, s.BuyOpenPrices, ViewLabel::Lbl_Buys_Holds};
    return {s.SellsHolds, s.SellOpenPrices, ViewLabel::Lbl_Sells_Holds};
}

bool Open(GameContext& g, Side side, std::int16_t lots) {
    GameState& s = g.state;
    SideRefs refs = RefsOf(s, side);
    // A full stack refuses the order as a lack of funds would, instead of writing past its end.
    if (lots < 1 || refs.holds + lots > LotStackSize)
        return false;
    // At 5000 points and 45 a point one lot ties up 225000.
    const std::int32_t cost = s.FuturesPrice * s.BailPerPoint * lots;
    // AvailableFunds comes from the last revaluation and counts unrealised profit, so FundUsable
    // may go below zero: 200000 in cash with 30000 floating profit covers a lot of 225000 and
    // leaves -25000.
    if (s.AvailableFunds < cost)
        return false;

    const OrderKind kind = side == Side::Long ? OrderKind::OpenLong : OrderKind::OpenShort;
    MarkOrder(g, kind);
    s.FundUsable -= cost;
    g.view.setCaption(ViewLabel::Lbl_Fund_Usable, QString::number(s.FundUsable));
    s.Bail += cost;
    g.view.setCaption(ViewLabel::Lbl_Bail, QString::number(s.Bail));
    // New lots go on top of the stack, so the holding count must rise only after this loop has
    // used it as the first free index.
    for (int i = refs.holds; i < refs.holds + lots; ++i)
        refs.openPrices[i] = s.FuturesPrice;
    refs.holds += lots;
    g.view.setCaption(refs.holdsLabel, QString::number(refs.holds));
    PlayOrderNotices(g, kind, cost, cost);
    s.TradeNoticeKind = side == Side::Long ? OpenLongNotice : OpenShortNotice;
    s.TradeNoticeTicks = 0;
    // Runs last because it reads the funds, margin, stack and count changed above. It also
    // replaces the Lbl_Fund_Usable caption with AvailableFunds.
    MarkToMarket(g);
    return true;
}

bool Close(GameContext& g, Side side, std::int16_t lots) {
    GameState& s = g.state;
    SideRefs refs = RefsOf(s, side);
    if (lots < 1 || refs.holds < lots)
        return false;

    const OrderKind kind = side == Side::Long ? OrderKind::CloseLong : OrderKind::CloseShort;
    MarkOrder(g, kind);
    const std::int16_t n = refs.holds;
    std::int32_t returned = 0;
    std::int32_t released = 0;
    // The newest lots go first; each gives back its margin and its profit or loss at 300 a point.
    for (int i = n - lots; i < n; ++i) {
        const std::int32_t p = refs.openPrices[i];
        const std::int32_t move = side == Side::Long ? s.FuturesPrice - p : p - s.FuturesPrice;
        released += p * s.BailPerPoint;
        // A long lot opened at 5000 and closed at 5010 releases 225000 and returns 228000. One
        // opened at 5500 and closed at 4600 returns 247500 - 270000 = -22500, which lowers
        // FundUsable.
        returned += p * s.BailPerPoint + move * ProfitPerPoint;
        refs.openPrices[i] = 0;
    }
    s.FundUsable += returned;
    g.view.setCaption(ViewLabel::Lbl_Fund_Usable, QString::number(s.FundUsable));
    // Only the opening margin leaves Bail, so it is back at exactly 0 once flat, provided
    // BailPerPoint has not changed since the lots were opened.
    s.Bail -= released;
    g.view.setCaption(ViewLabel::Lbl_Bail, QString::number(s.Bail));
    refs.holds = static_cast<std::int16_t>(n - lots);
    g.view.setCaption(refs.holdsLabel, QString::number(refs.holds));
    PlayOrderNotices(g, kind, returned, released);
    s.TradeNoticeKind = side == Side::Long ? CloseLongNotice : CloseShortNotice;
    s.TradeNoticeTicks = 0;
    // If the ratio is still at the liquidation level, this enters RiskCheck and may close further
    // lots before Close returns.
    MarkToMarket(g);
    return true;
}

} // namespace

bool OpenLong(GameContext& g, std::int16_t lots) {
    return Open(g, Side::Long, lots);
}

bool OpenShort(GameContext& g, std::int16_t lots) {
    return Open(g, Side::Short, lots);
}

bool CloseLong(GameContext& g, std::int16_t lots) {
    return Close(g, Side::Long, lots);
}

bool CloseShort(GameContext& g, std::int16_t lots) {
    return Close(g, Side::Short, lots);
}

} // namespace game
