// File attributes and media-file deletion.
#include "shell/ModFileAttrib.h"

#include "platform/Files.h"

namespace ModFileAttrib {

bool SetFileAttrib(const QString& path, long attributes) {
    return platform::setFileAttributes(path, static_cast<int>(attributes));
}

void DeleteMediaFile(const QString& path) {
    if (!platform::fileExists(path))
        return;
    platform::setFileAttributes(path, platform::AttrNormal);
    platform::deleteFile(path);
}

} // namespace ModFileAttrib
