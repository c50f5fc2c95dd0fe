// Click handlers of the four trade buttons of the trading screen.
#pragma once

#include "game/GameContext.h"

namespace game {

// Each acts only on its own released name in PressedButton: click sound, a one-lot order, and when the order
// was carried out, the closed-side flag, the risk check and the early end of a pending timed prompt.
void Img_button_buy_add_Click(GameContext& g);
void Img_button_sale_add_Click(GameContext& g);
void Img_button_sale_sub_Click(GameContext& g);
void Img_button_buy_sub_Click(GameContext& g);

} // namespace game
