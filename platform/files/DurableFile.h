// Replacing a whole file so that a crash or power cut at any moment leaves either the old or the new one.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes `bytes` to a new file of a unique name beside `path`, syncs it, gives it the mode (and the owner, where
// permitted) of the file it replaces, renames it over `path` and syncs the folder. Returns 0, or the errno of the
// step that failed; then `path` is untouched and the new file is gone.
int replaceFileDurably(const QString& path, const QByteArray& bytes);

// Renames `path` to `path` + `suffix`, or to that name with "-2", "-3"... when it is taken: nothing is replaced.
// Returns the new name, empty when the file could not be moved.
QString renameAside(const QString& path, const QString& suffix);

} // namespace platform
