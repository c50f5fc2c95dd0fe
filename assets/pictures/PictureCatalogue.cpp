// Parser of the picture list shared by the generator and the picture library.
#include "assets/pictures/PictureCatalogue.h"

#include <QStringList>

namespace pictures {

// Turns the text of a picture list into one entry per picture. Each line gives kind, name, first
// and last index, width, height and an optional hotspot, and an index range unfolds into numbered
// entries. An entry's own stem and a lookup by name and index are built by the same function, so
// they match.
QString stemOf(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index);
}

QString PictureEntry::stem() const {
    return stemOf(name, index);
}

QList<PictureEntry> parseCatalogue(const QString& text) {
    QList<PictureEntry> entries;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList f = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 6 || f[0].startsWith(QLatin1Char('#')))
            continue;
        PictureEntry base;
        base.library = f[0] == QLatin1String("library");
        base.name = f[1];
        base.size = QSize(f[4].toInt(), f[5].toInt());
        if (f.size() >= 8)
            base.hotspot = QPoint(f[6].toInt(), f[7].toInt());
        if (base.size.isEmpty())
            continue;
        if (f[2] == QLatin1String("-")) {
            entries.append(base);
            continue;
        }
        const int first = f[2].toInt();
        const int last = f[3].toInt();
        // Both ends count: 3 to 5 gives three entries, and a first index above the last gives
        // none.
        for (int i = first; i <= last; ++i) {
            PictureEntry e = base;
            e.index = i;
            entries.append(e);
        }
    }
    return entries;
}

} // namespace pictures
