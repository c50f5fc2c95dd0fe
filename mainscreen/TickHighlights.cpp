// Steps 7 and 10 of the tick: the account labels an order changed turn red for a while, and a new rank row blinks.
#include "game/Orders.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/Guarded.h"
#include "mainscreen/WindowsColour.h"

namespace {

// Account labels: their designed dark green, and red while an order's notice runs.
constexpr unsigned AccountNormal = 0x156411;
constexpr unsigned AccountLit = 0x0000FF;
// A notice lasts 31 ticks; the 32nd paints the normal colour.
constexpr int NoticeTicks = 30;

// Rank rows: designed colours, and the light twins they blink to.
constexpr unsigned WinnersNormal = 0x0000C0;
constexpr unsigned WinnersLit = 0x949BF8;
constexpr unsigned LosersNormal = 0x618516;
constexpr unsigned LosersLit = 0xBEE76B;
// A 23-tick cycle: the row lights on its 14th tick and goes back on its 22nd.
constexpr int RowLightsAt = 14;
constexpr int RowDimsAt = 22;
constexpr int RowCycleEnd = 22;
constexpr int RankRows = 5;

void colour(platform::Label& label, unsigned bgr) {
    guarded([&] { label.setForeColor(QColor(windowsColour(bgr))); });
}

} // namespace

void FrmMain::tickTradeNoticeColours() {
    if (guardedTest([this] { return state.TradeNoticeKind > 0 && state.GameRunning; })) {
        ++state.TradeNoticeTicks;
        const auto kind = state.TradeNoticeKind;
        const bool longSide = kind == game::OpenLongNotice || kind == game::CloseLongNotice;
        const bool shortSide = kind == game::OpenShortNotice || kind == game::CloseShortNotice;
        colour(Lbl_Buys_Holds, longSide ? AccountLit : AccountNormal);
        colour(Lbl_Sells_Holds, shortSide ? AccountLit : AccountNormal);
        colour(Lbl_Fund_Usable, AccountLit);
        colour(Lbl_Bail, AccountLit);
        if (state.TradeNoticeTicks > NoticeTicks)
            state.TradeNoticeKind = game::NoTradeNotice;
        return;
    }
    for (platform::Label* label : {&Lbl_Buys_Holds, &Lbl_Sells_Holds, &Lbl_Fund_Usable, &Lbl_Bail})
        colour(*label, AccountNormal);
}

void FrmMain::tickRankRowBlink() {
    const int kind = ranks.RankHighlightKind;
    if (kind == 0) {
        RankBlinkTicks = 0;
        for (int i = 0; i < RankRows; ++i) {
            for (auto* table : {&RankWinOrder, &RankWinner, &RankWinyld})
                guarded([&] { colour((*table)[i], WinnersNormal); });
            for (auto* table : {&RankLoseOrder, &RankLoser, &RankLoseyld})
                guarded([&] { colour((*table)[i], LosersNormal); });
        }
        return;
    }
    if (kind != 1 && kind != 2)
        return;
    ++RankBlinkTicks;
    if (RankBlinkTicks == RowLightsAt || RankBlinkTicks == RowDimsAt) {
        const bool lit = RankBlinkTicks == RowLightsAt;
        const bool winners = kind == 1;
        const unsigned rowColour = winners ? (lit ? WinnersLit : WinnersNormal) : (lit ? LosersLit : LosersNormal);
        const int row = ranks.RankHighlightRow;
        using Column = platform::ControlArray<platform::Label>;
        Column* const winnerColumns[] = {&RankWinOrder, &RankWinner, &RankWinyld};
        Column* const loserColumns[] = {&RankLoseOrder, &RankLoser, &RankLoseyld};
        // A row outside the table fails its statements, which are skipped.
        for (Column* column : winners ? winnerColumns : loserColumns)
            guarded([&] { colour((*column)[row], rowColour); });
    }
    if (RankBlinkTicks > RowCycleEnd)
        RankBlinkTicks = 0;
}
