// Chart mapping: the grid spans 180 seconds from x = 4 to 544 and 5500 to 4500 points from y = 4 to 241.
#include "game/PriceChart.h"

#include <cmath>

namespace game {

ChartPoint PriceToChartPoint(std::int16_t second, std::int32_t price) {
    const auto x = static_cast<std::int16_t>(3 * second + 4);
    const std::int32_t scaled = (5500 - price) * 237;
    // The default rounding mode sends halves to the even neighbour: 5000 lies at 122.5 and maps to 122.
    const double y = std::nearbyint(scaled / 1000.0 + 4);
    return {x, static_cast<std::int32_t>(y)};
}

} // namespace game
