// Reading a yield or amount field of the rank file.
#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace ranking {

// The field's value as a non-negative 32-bit integer: a decimal number (sign, fraction and exponent allowed,
// surrounding spaces too) rounded half to even and made positive; any other text reads 0. Empty when the number
// does not fit, which makes the whole file count as unreadable.
std::optional<std::int32_t> ParseRankNumber(QStringView field);

} // namespace ranking
