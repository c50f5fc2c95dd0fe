// POSIX calls: QFile neither syncs to disk nor renames over an existing file.
#include "ranking/DurableFile.h"

#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ranking {

bool SyncToDisk(QFile& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

bool ReplaceFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void SyncFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace ranking
