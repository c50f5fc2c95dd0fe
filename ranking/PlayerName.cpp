// Player names: storable first, so a TAB-only answer counts as empty, then the anonymous rule.
#include "ranking/PlayerName.h"
#include "ranking/Spaces.h"

namespace ranking {

QString StorableName(const QString& name) {
    QString storable = name.left(MaxNameLength);
    if (storable.size() == MaxNameLength && storable.back().isHighSurrogate())
        storable.chop(1); // never keep half of an emoji
    for (QChar& c : storable) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return storable;
}

QString PlayerName(const QString& answer) {
    const QString name = TrimSpaces(StorableName(answer)).toString();
    if (name.isEmpty() || name == NamePromptDefault || name == QStringLiteral("\u3000"))
        return AnonymousName;
    return name;
}

} // namespace ranking
