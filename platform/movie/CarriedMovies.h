// The movies the program carries, by the names of the files it writes them to.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// From now on a player given `path` plays `bytes`, never what lies at that name: a file planted or swapped there,
// or a stale one from another version, is no movie of the program's. The names are those of the process.
void carryMovie(const QString& path, const QByteArray& bytes);
// `path` plays what lies there again, as any other file.
void dropCarriedMovie(const QString& path);
// The bytes carried for `path`; null when none are.
const QByteArray* carriedMovie(const QString& path);

} // namespace platform
