// Rank file numbers: a strict decimal grammar first, so "inf", "0x10" or full-width digits read as text (0).
#include "ranking/RankNumber.h"
#include "ranking/Spaces.h"

#include <QByteArray>
#include <algorithm>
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

// Whether a number of that grammar lies below 1 in magnitude, however far its exponent reaches: the position of
// its first significant digit against the decimal point, moved by the exponent (which saturates).
bool IsBelowOne(QStringView text) {
    qsizetype at = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    std::int64_t order = 0; // the power of ten of the first significant digit, before the exponent
    bool significant = false;
    bool fraction = false;
    for (; at < text.size() && (IsDigit(text[at]) || text[at] == u'.'); ++at) {
        if (text[at] == u'.') {
            fraction = true;
        } else if (!significant && text[at] != u'0') {
            significant = true;
            order = fraction ? order - 1 : 0;
        } else if (significant && !fraction) {
            ++order;
        } else if (!significant && fraction) {
            --order;
        }
    }
    if (!significant)
        return true;
    std::int64_t exponent = 0;
    const bool negative = at + 1 < text.size() && text[at + 1] == u'-';
    for (at += (at < text.size()) ? 1 : 0; at < text.size(); ++at)
        if (IsDigit(text[at]))
            exponent = std::min<std::int64_t>(exponent * 10 + (text[at].unicode() - u'0'), 1'000'000'000);
    return order + (negative ? -exponent : exponent) < 0;
}

} // namespace

std::optional<std::int32_t> ParseRankNumber(QStringView field) {
    const QStringView number = TrimSpaces(field);
    if (!IsDecimalNumber(number))
        return 0;
    bool converted = false;
    const double value = number.toLatin1().toDouble(&converted);
    if (!converted) // beyond the range of a double: too small to be anything but 0, or too large to fit
        return IsBelowOne(number) ? std::optional<std::int32_t>(0) : std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode: halves go to the even neighbour
    if (std::fabs(rounded) > 2147483647.0)
        return std::nullopt;
    return std::int32_t(std::fabs(rounded));
}

} // namespace ranking
