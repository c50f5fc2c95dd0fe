// The account rules that hold between any two events of a game, checked from outside the game.
#pragma once

#include <QString>

namespace game {
struct GameState;
}

// Empty when the account is sound, else what is wrong with it.
QString accountFault(const game::GameState& state);
