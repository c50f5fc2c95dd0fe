// The leftovers of killed copies, removed at the next start.
#include "shell/Leftovers.h"

#include "assets/movies/MediaResources.h"
#include "platform/files/DurableFile.h"
#include "platform/files/FilePaths.h"
#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"

void RemoveLeftovers(const platform::PlayerFiles& files, const platform::FolderSession& session) {
    if (session.alone()) {
        for (const QString& name : mediaFileNames())
            platform::deleteFile(files.mediaFolder + QLatin1Char('/') + name);
    }
    // A save makes its temporary file under the folder lock and renames it before letting go.
    const platform::FolderLock lock(platform::folderOf(files.rankFile));
    if (lock.held())
        platform::removeLeftoverSaves(files.rankFile);
}
