// The trade notice's red account labels and the blink of a new rank row.
#include "mainscreen/Highlights.h"

#include "game/Orders.h"
#include "mainscreen/Guarded.h"
#include "mainscreen/WindowsColour.h"

namespace {

// A notice lasts 31 ticks; the 32nd paints the normal colour.
constexpr int NoticeTicks = 30;

// Rank rows blink to a colour of another hue that still reads on their pale rows: the designed light twins of
// their colours all but vanished there, the losers' light green above all.
constexpr unsigned WinnersLit = 0x0070E0; // orange, RGB 224, 112, 0
constexpr unsigned LosersLit = 0xC85A14;  // blue, RGB 20, 90, 200
// A 23-tick cycle: the row lights on its 14th tick and goes back on its 22nd.
constexpr int RowLightsAt = 14;
constexpr int RowDimsAt = 22;
constexpr int RowCycleEnd = 22;

void colour(platform::Label& label, unsigned bgr) {
    label.setForeColor(QColor(windowsColour(bgr)));
}

} // namespace

Highlights::Highlights(Controls controls, game::GameState& state, const ranking::RankTables& ranks)
    : c_(controls), state_(state), ranks_(ranks) {}

void Highlights::tickTradeNotice() {
    if (state_.TradeNoticeKind > 0 && state_.GameRunning) {
        ++state_.TradeNoticeTicks;
        const auto kind = state_.TradeNoticeKind;
        const bool longSide = kind == game::OpenLongNotice || kind == game::CloseLongNotice;
        const bool shortSide = kind == game::OpenShortNotice || kind == game::CloseShortNotice;
        colour(c_.Lbl_Buys_Holds, longSide ? AccountLit : AccountNormal);
        colour(c_.Lbl_Sells_Holds, shortSide ? AccountLit : AccountNormal);
        colour(c_.Lbl_Fund_Usable, AccountLit);
        colour(c_.Lbl_Bail, AccountLit);
        if (state_.TradeNoticeTicks > NoticeTicks)
            state_.TradeNoticeKind = game::NoTradeNotice;
        return;
    }
    for (platform::Label* label : {&c_.Lbl_Buys_Holds, &c_.Lbl_Sells_Holds, &c_.Lbl_Fund_Usable, &c_.Lbl_Bail})
        colour(*label, AccountNormal);
}

void Highlights::tickRankRow() {
    Column* const winnerColumns[] = {&c_.RankWinOrder, &c_.RankWinner, &c_.RankWinyld};
    Column* const loserColumns[] = {&c_.RankLoseOrder, &c_.RankLoser, &c_.RankLoseyld};
    const int kind = ranks_.RankHighlightKind;
    if (kind == 0) {
        rankBlinkTicks_ = 0;
        // Only this blink colours the rows: once back to normal they stay so, and the idle screen does not walk
        // all thirty labels every tick.
        if (rowsNormal_)
            return;
        for (int i = 0; i < ranking::RankRows; ++i) {
            for (Column* column : winnerColumns)
                colour((*column)[i], WinnersNormal);
            for (Column* column : loserColumns)
                colour((*column)[i], LosersNormal);
        }
        rowsNormal_ = true;
        return;
    }
    if (kind != 1 && kind != 2)
        return;
    rowsNormal_ = false;
    ++rankBlinkTicks_;
    if (rankBlinkTicks_ == RowLightsAt || rankBlinkTicks_ == RowDimsAt) {
        const bool lit = rankBlinkTicks_ == RowLightsAt;
        const bool winners = kind == 1;
        const unsigned rowColour = winners ? (lit ? WinnersLit : WinnersNormal) : (lit ? LosersLit : LosersNormal);
        const int row = ranks_.RankHighlightRow;
        // A row outside the table fails its statements, which are skipped.
        for (Column* column : winners ? winnerColumns : loserColumns)
            guarded([&] { colour((*column)[row], rowColour); });
    }
    if (rankBlinkTicks_ > RowCycleEnd)
        rankBlinkTicks_ = 0;
}
