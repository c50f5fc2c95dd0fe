// The list of every picture: name, indices, size and cursor hotspot, read from catalogue.txt.
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace pictures {

struct PictureEntry {
    bool library = true; // false: the picture belongs to one screen
    QString name;
    int index = -1; // -1 for a single picture
    QSize size;
    QPoint hotspot;

    // The file stem shared by the generator and the library: "MP_7", "Img_cursor".
    QString stem() const;
};

// The file stem of picture `name` at `index` (-1 for a single picture).
QString stemOf(const QString& name, int index);

// One entry per picture and index; malformed lines are skipped.
QList<PictureEntry> parseCatalogue(const QString& text);

} // namespace pictures
