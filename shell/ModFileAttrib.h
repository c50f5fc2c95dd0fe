// File attributes and the deletion of media files.
#pragma once

#include <QString>
#include <cstdint>

namespace ModFileAttrib {

// Sets the attributes of `path` (1 read-only, 2 hidden, 0 or 0x80 normal); true when it succeeds.
bool SetFileAttrib(const QString& path, std::int32_t attributes);
// Removes a media file if it is there, hidden or read-only included, unless another copy of the game that shares
// the folder still plays it. Errors are ignored.
void DeleteMediaFile(const QString& path);

} // namespace ModFileAttrib
