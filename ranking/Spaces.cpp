// Trimming ordinary spaces only.
#include "ranking/Spaces.h"

namespace ranking {

QStringView TrimSpaces(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

} // namespace ranking
