// The four orders, in whole lots at the current price, with last-in-first-out opening-price stacks.
#pragma once

#include "game/GameContext.h"

#include <cstdint>

namespace game {

// TradeNoticeKind values.
enum TradeNotice : std::int16_t {
    NoTradeNotice = 0,
    OpenLongNotice = 1,
    OpenShortNotice = 2,
    CloseLongNotice = 3,
    CloseShortNotice = 4,
};

// Each returns false, changing and drawing nothing, when refused: an opening order when AvailableFunds is
// below its margin or its side's stack has no room, a closing order for more lots than are held.
// A carried-out order ends with MarkToMarket.
bool OpenLong(GameContext& g, std::int16_t lots);
bool OpenShort(GameContext& g, std::int16_t lots);
bool CloseLong(GameContext& g, std::int16_t lots);
bool CloseShort(GameContext& g, std::int16_t lots);

} // namespace game
