// Trade button clicks: the released-name check, the order and what follows a carried-out order.
#include "game/TradeButtons.h"

#include "game/Orders.h"
#include "game/RiskCheck.h"

namespace game {
namespace {

// The timed prompt's tick count at which it expires: setting it ends the prompt on its timer's next tick.
constexpr int PromptWithBGExpiryTicks = 35;

using Order = bool (*)(GameContext&, std::int16_t);

void ClickTradeButton(GameContext& g, const char* releasedName, Order order, bool GameState::*closedFlag) {
    if (g.state.PressedButton != QLatin1String(releasedName))
        return;
    g.view.playClickSound();
    if (!order(g, 1))
        return;
    if (closedFlag)
        g.state.*closedFlag = true;
    RiskCheck(g);
    if (g.view.isVisible(ViewControl::PromptText) && !g.view.promptWithBGDone())
        g.view.setPromptWithBGTicks(PromptWithBGExpiryTicks);
}

} // namespace

void Img_button_buy_add_Click(GameContext& g) {
    ClickTradeButton(g, "FrmMain_Img_button_buy_add1", OpenLong, nullptr);
}

void Img_button_sale_add_Click(GameContext& g) {
    ClickTradeButton(g, "FrmMain_Img_button_sale_add1", OpenShort, nullptr);
}

void Img_button_sale_sub_Click(GameContext& g) {
    ClickTradeButton(g, "FrmMain_Img_button_sale_sub1", CloseLong, &GameState::HasClosedLong);
}

void Img_button_buy_sub_Click(GameContext& g) {
    ClickTradeButton(g, "FrmMain_Img_button_buy_sub1", CloseShort, &GameState::HasClosedShort);
}

} // namespace game
