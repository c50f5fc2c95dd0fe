// Yield text: at most two decimals without trailing zeros, but always at least one, and a percent sign.
#include "game/FormatYield.h"

#include <cstdlib>

namespace game {

QString FormatYield(std::int32_t v) {
    // 64 bits so that the magnitude of the lowest Long is representable.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(v));
    const std::int64_t hundredths = magnitude % 100;
    QString text = v < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 100) + u'.';
    if (hundredths % 10 == 0)
        text += QString::number(hundredths / 10);
    else
        text += QString::number(hundredths).rightJustified(2, u'0');
    return text + u'%';
}

} // namespace game
