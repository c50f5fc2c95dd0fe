// Where a price at a second of the game lies on the chart Share_List.
#pragma once

#include <cstdint>

namespace game {

struct ChartPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ChartPoint&) const = default;
};

// 3 pixels a second from x = 4; 0.237 pixels a point from y = 4 at 5500, rounded halves to even.
ChartPoint PriceToChartPoint(std::int16_t second, std::int32_t price);

} // namespace game
