// The price walk's strain tests, direction, step and reflection at the bounds.
#include "game/PriceGenerator.h"

#include <cmath>

namespace game {
namespace {

// Int() of a draw scaled and offset; double keeps the product of a float draw exact.
std::int32_t WholePart(double scale, float draw, double offset = 0) {
    return static_cast<std::int32_t>(std::floor(scale * static_cast<double>(draw) + offset));
}

// The chance, in hundredths, that a strained walk moves against the player's net position.
std::int32_t AdverseThreshold(bool highRisk, bool shortOfFunds) {
    if (highRisk && shortOfFunds)
        return 60;
    return highRisk ? 55 : 51;
}

} // namespace

std::int32_t NextPrice(GameState& state, platform::RandomSource& random) {
    random.reseed();
    const std::int32_t lotMargin = state.FuturesPrice * state.BailPerPoint;
    const float r1 = random.draw();
    const std::int32_t b = WholePart(100, r1);
    const bool highRisk = state.RiskRate > StrainRiskRate;
    const bool shortOfFunds = state.AvailableFunds < lotMargin;
    const bool strained = highRisk || shortOfFunds;

    if (strained && state.SellsHolds != state.BuysHolds) {
        const bool adverse = b < AdverseThreshold(highRisk, shortOfFunds);
        const bool netShort = state.SellsHolds > state.BuysHolds;
        // Against a net short position the adverse move is up, against a net long one down.
        state.PriceDirection = adverse == netShort ? 1 : 0;
    } else {
        state.PriceDirection = WholePart(2, random.draw());
    }

    if (highRisk && shortOfFunds)
        state.PriceStep = WholePart(55, random.draw(), 20);
    else if (highRisk)
        state.PriceStep = WholePart(50, random.draw(), 15);
    else if (shortOfFunds)
        state.PriceStep = WholePart(45, random.draw(), 10);
    else
        state.PriceStep = WholePart(40, r1, 10);

    // A move past a bound is reflected: the same distance the other way.
    const std::int32_t p = state.PrevFuturesPrice;
    const std::int32_t s = state.PriceStep;
    if (state.PriceDirection == 1)
        return p + s <= HighestPrice ? p + s : p - s;
    return p - s >= LowestPrice ? p - s : p + s;
}

} // namespace game
