// Counting the occurrences of one text in another, regardless of letter case.
#pragma once

#include <QString>

namespace ranking {

// Non-overlapping occurrences of `find` in `text`, ignoring case; 0 when `find` is empty.
int CountSubstring(const QString& text, const QString& find);

} // namespace ranking
