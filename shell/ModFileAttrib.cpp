// File attributes and media-file deletion.
#include "shell/ModFileAttrib.h"

#include "platform/Files.h"

namespace ModFileAttrib {

bool SetFileAttrib(const QString& path, std::int32_t attributes) {
    return platform::setFileAttributes(path, static_cast<int>(attributes));
}

void DeleteMediaFile(const QString& path) {
    if (!platform::fileExists(path))
        return;
    platform::setFileAttributes(path, platform::AttrNormal);
    platform::deleteFile(path);
}

} // namespace ModFileAttrib
