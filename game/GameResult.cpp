// The result arithmetic.
#include "game/GameResult.h"

#include "game/GameConstants.h"

#include <cmath>
#include <cstdlib>

namespace game {

// Turns final funds and the number of top-ups into the profit, the yield and the padded digits.
// Capital is computed in 64 bits and underlies both profit and yield.
std::int64_t GameCapital(std::int32_t addBailCount) {
    return std::int64_t{StartingFunds} + std::int64_t{TopUpAmount} * addBailCount;
}

std::int32_t GameProfit(std::int32_t fundUsable, std::int32_t addBailCount) {
    // With 1,500,000 in funds and one top-up, the capital is 1,300,000 and the profit 200,000.
    return static_cast<std::int32_t>(fundUsable - GameCapital(addBailCount));
}

std::int32_t GameYield(std::int32_t profit, std::int32_t addBailCount) {
    const double quotient = static_cast<double>(profit) / static_cast<double>(GameCapital(addBailCount));
    return static_cast<std::int32_t>(std::floor(quotient * 10000.0));
}

QString ProfitDigitsOf(std::int32_t profit) {
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(profit));
    return QString::number(magnitude).rightJustified(ProfitDigitCount, u'0');
}

} // namespace game
