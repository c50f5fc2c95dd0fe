// Rank file numbers: a strict decimal grammar first, so "inf", "0x10" or full-width digits read as text (0).
#include "ranking/RankNumber.h"
#include "ranking/Spaces.h"

#include <QByteArray>
#include <cmath>

namespace ranking {
namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Skips a run of ASCII digits from `at`; returns how many there were.
qsizetype SkipDigits(QStringView text, qsizetype& at) {
    const qsizetype start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at - start;
}

// [+-] (digits [. digits] | . digits) [(e|E) [+-] digits]
bool IsDecimalNumber(QStringView text) {
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    qsizetype mantissaDigits = SkipDigits(text, at);
    if (at < text.size() && text[at] == u'.') {
        ++at;
        mantissaDigits += SkipDigits(text, at);
    }
    if (mantissaDigits == 0)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        if (SkipDigits(text, at) == 0)
            return false;
    }
    return at == text.size();
}

} // namespace

std::optional<std::int32_t> ParseRankNumber(QStringView field) {
    const QStringView number = TrimSpaces(field);
    if (!IsDecimalNumber(number))
        return 0;
    bool converted = false;
    const double value = number.toLatin1().toDouble(&converted);
    if (!converted) // beyond the range of a double
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode: halves go to the even neighbour
    if (std::fabs(rounded) > 2147483647.0)
        return std::nullopt;
    return std::int32_t(std::fabs(rounded));
}

} // namespace ranking
