// Trimming ordinary spaces (U+0020) only: tabs and ideographic spaces are part of the text.
#pragma once

#include <QStringView>

namespace ranking {

QStringView TrimSpaces(QStringView text);

} // namespace ranking
