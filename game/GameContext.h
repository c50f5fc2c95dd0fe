// The three things every game procedure works on: the state, the trading screen and the random source.
#pragma once

#include "game/GameState.h"
#include "game/TradingView.h"
#include "platform/clock/RandomSource.h"

namespace game {

struct GameContext {
    GameState& state;
    TradingView& view;
    platform::RandomSource& random;
};

} // namespace game
