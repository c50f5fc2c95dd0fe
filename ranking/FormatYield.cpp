// Yield text: at least one decimal, a second one only when it is not zero.
#include "ranking/FormatYield.h"

#include <cstdlib>

namespace ranking {

QString FormatYield(qint32 yield) {
    const qint64 magnitude = std::llabs(qint64(yield)); // qint64: the lowest qint32 has no positive twin
    const qint64 whole = magnitude / 100;
    const qint64 hundredths = magnitude % 100;
    const QString sign = yield < 0 ? QStringLiteral("-") : QString();
    if (hundredths % 10 == 0)
        return QStringLiteral("%1%2.%3%").arg(sign).arg(whole).arg(hundredths / 10);
    return QStringLiteral("%1%2.%3%").arg(sign).arg(whole).arg(hundredths, 2, 10, QLatin1Char('0'));
}

} // namespace ranking
