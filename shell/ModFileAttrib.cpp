// File attributes and media-file deletion.
#include "shell/ModFileAttrib.h"

#include "platform/files/Files.h"
#include "platform/movie/CarriedMovies.h"

namespace ModFileAttrib {

bool SetFileAttrib(const QString& path, std::int32_t attributes) {
    return platform::setFileAttributes(path, static_cast<int>(attributes));
}

void DeleteMediaFile(const QString& path) {
    platform::dropCarriedMovie(path);
    // Unlinking needs no write permission on the file here, so its mode is left alone: a mode change would also
    // reach every other name a planted hard link gives the file.
    if (platform::fileExists(path))
        platform::releaseAndDelete(path);
}

} // namespace ModFileAttrib
