// The text of a yield given in hundredths of a percent: 1234 gives "12.34%".
#pragma once

#include <QString>

#include <cstdint>

namespace game {

QString FormatYield(std::int32_t v);

} // namespace game
