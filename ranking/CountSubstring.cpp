// Counts by removal, so overlapping matches count once ("aaa" holds "aa" once), as the rank loader expects.
#include "ranking/CountSubstring.h"

namespace ranking {

int CountSubstring(const QString& text, const QString& find) {
    if (find.isEmpty())
        return 0;
    const QString rest = QString(text).remove(find, Qt::CaseInsensitive);
    return int((text.size() - rest.size()) / find.size());
}

} // namespace ranking
