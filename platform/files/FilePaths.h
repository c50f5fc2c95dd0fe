// File names as the system holds them: bytes, not always valid UTF-8 (an archive unpacked from another code page).
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The name's text: valid UTF-8 decodes as usual, every byte that is not part of it becomes U+DC80 to U+DCFF, so
// that pathBytes gives back exactly the bytes the name was made of.
QString pathFromBytes(QByteArrayView bytes);
// The bytes of a name made by pathFromBytes or typed as text.
QByteArray pathBytes(QStringView path);

// The folder part of `path`: "." for a bare name, "/" for a name in the root.
QString folderOf(const QString& path);

// The folder of the running program file (from /proc/self/exe, not from a decoded name), without a trailing "/"
// except for the root. Empty when it cannot be found.
QString programFolder();

} // namespace platform
