// Reading captions.txt.
#include "assets/pictures/CaptionTable.h"

#include <QStringList>

namespace pictures {

// Turns caption rows into a map from key to text, and supplies the band keys and one-line texts
// that go with it. A repeated key keeps its last text.
QHash<QString, QString> ParseCaptions(const QString& text) {
    QHash<QString, QString> captions;
    for (const QString& row : text.split(QLatin1Char('\n'))) {
        const qsizetype eq = row.indexOf(QLatin1Char('='));
        if (row.startsWith(QLatin1Char('#')) || eq <= 0)
            continue;
        // The split is at the first "=", so "a=b=c" gives "b=c"; only the key is trimmed.
        captions.insert(row.left(eq).trimmed(), row.mid(eq + 1));
    }
    return captions;
}

QString SpokenCaption(const QString& caption) {
    return QString(caption).remove(QLatin1Char('|'));
}

QString GaugeBandKey(int step) {
    if (step <= 5)
        return QStringLiteral("gauge.low");
    return step <= 9 ? QStringLiteral("gauge.medium") : QStringLiteral("gauge.high");
}

} // namespace pictures
