// The trading screen's colours, for the windows the game draws beside it (dialogs, tool tips), so they read as
// part of it.
#pragma once

#include <QColor>

namespace platform::colours {

inline const QColor Night{0x0A, 0x1A, 0x33};
inline const QColor Navy{0x12, 0x2C, 0x55};
inline const QColor Gold{0xF4, 0xB6, 0x3F};
inline const QColor GoldDeep{0xC9, 0x86, 0x12};
inline const QColor Red{0xE5, 0x39, 0x35};

} // namespace platform::colours
