// What an order shows: its marker on the chart and the four trade notices.
#pragma once

#include "game/GameContext.h"

#include <cstdint>

namespace game {

// Marks the order at the newest chart point (ChartX, ChartY).
void MarkOrder(GameContext& g, OrderKind kind);

// Plays Swf_Rise(0) to (3): lots, lots, funds and margin. `funds` is the cost of an opening order or the money
// returned by a closing one, `margin` the margin booked or released.
void PlayOrderNotices(GameContext& g, OrderKind kind, std::int32_t funds, std::int32_t margin);

} // namespace game
