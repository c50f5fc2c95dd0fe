// Replacing a whole file so that a crash or power cut at any moment leaves either the old or the new one.
#pragma once

#include "platform/files/Files.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Writes `bytes` to a new file of a unique name beside `path`, syncs it, gives it the permissions (and the owner,
// where permitted) of `like`, or else of the regular file it replaces, renames it over `path` and syncs the folder.
// Returns 0, or the errno of the step that failed; then `path` is untouched and the new file is gone.
int replaceFileDurably(const QString& path, const QByteArray& bytes,
                       const std::optional<FileOwnership>& like = std::nullopt);

// Removes the temporary files a save of `path` that was killed midway left beside it. Only while no save of `path`
// is under way, which the caller makes sure of.
void removeLeftoverSaves(const QString& path);

// Renames `path` to `path` + `suffix`, or to that name with "-2", "-3"... when it is taken: nothing is replaced,
// not even by a file that appears meanwhile.
// Returns the new name, empty when the file could not be moved.
QString renameAside(const QString& path, const QString& suffix);

} // namespace platform
