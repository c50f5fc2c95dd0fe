// The tick's highlights: the account labels an order changed turn red for a while, and a new rank row blinks.
#pragma once

#include "game/GameState.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Label.h"
#include "ranking/RankTables.h"

#include <cstdint>

class Highlights {
public:
    using Column = platform::ControlArray<platform::Label>;
    struct Controls {
        platform::Label& Lbl_Buys_Holds;
        platform::Label& Lbl_Sells_Holds;
        platform::Label& Lbl_Fund_Usable;
        platform::Label& Lbl_Bail;
        Column& RankWinOrder;
        Column& RankWinner;
        Column& RankWinyld;
        Column& RankLoseOrder;
        Column& RankLoser;
        Column& RankLoseyld;
    };
    Highlights(Controls controls, game::GameState& state, const ranking::RankTables& ranks);

    void tickTradeNotice();
    void tickRankRow();

private:
    Controls c_;
    game::GameState& state_;
    const ranking::RankTables& ranks_;
    // Position in the 23-tick blink of a new rank row.
    std::int16_t rankBlinkTicks_ = 0;
    bool rowsNormal_ = false; // the rows are known to show their normal colours
};
