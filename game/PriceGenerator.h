// The price walk: one new index price per second, bounded to 4500..5500, biased against a strained player.
#pragma once

#include "game/GameState.h"
#include "platform/clock/RandomSource.h"

#include <cstdint>

namespace game {

// Reseeds `random`, then draws r1, r2 only for an unbiased direction and r3 only under strain.
// Writes PriceDirection and PriceStep; returns the new price.
std::int32_t NextPrice(GameState& state, platform::RandomSource& random);

} // namespace game
