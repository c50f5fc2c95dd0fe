// Media-file operations in the application folder, safe against planted links.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Attribute values as the program passes them: read-only 1 and hidden 2 combine; 0 and 0x80 mean normal.
// POSIX has no hidden attribute and none is emulated: read-only maps to mode 0444, normal to 0644.
enum FileAttribute { AttrNormal = 0, AttrReadOnly = 1, AttrHidden = 2, AttrNormalExplicit = 0x80 };

// True when something (a file, a directory or a link, hidden or read-only) is at `path`.
bool fileExists(const QString& path);
// Creates `path` with `bytes` and the given attributes. Never overwrites and never follows a link at `path`.
bool writeNewFile(const QString& path, const QByteArray& bytes, int attributes);
// Changes the attributes of the file at `path`; a link is refused, not followed.
bool setFileAttributes(const QString& path, int attributes);
// Removes the file (or link) at `path`; never touches what a link points to.
bool deleteFile(const QString& path);

} // namespace platform
