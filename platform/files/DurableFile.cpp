// The temporary file has a name of its own for every save, so neither a leftover nor a folder planted at a fixed
// name can stop the next save.
#include "platform/files/DurableFile.h"

#include "platform/files/FileDescriptor.h"
#include "platform/files/FilePaths.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int lastError() {
    return errno != 0 ? errno : EIO;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Created exclusively, so a link planted at the name is never followed; the mode a new file gets is the umask's.
FileDescriptor createUnique(const QByteArray& path, QByteArray& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = path + ".bak-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        FileDescriptor file(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.valid() || errno != EEXIST)
            return file;
    }
    return {};
}

// The new file takes over what the old one had: its permission bits, and its owner where this process may.
void takeOverModeAndOwner(int fd, const QByteArray& path) {
    struct stat old;
    if (::lstat(path.constData(), &old) != 0 || !S_ISREG(old.st_mode)) // a link is replaced, not imitated
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither the owner nor the group may be had: the new file stays this user's, with the old mode.
    }
    ::fchmod(fd, old.st_mode & 0777);
}

void syncFolderOf(const QString& path) {
    const FileDescriptor dir(::open(pathBytes(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.fd()); // best effort: not every file system can
}

} // namespace

int replaceFileDurably(const QString& path, const QByteArray& bytes) {
    const QByteArray target = pathBytes(path);
    QByteArray name;
    FileDescriptor file = createUnique(target, name);
    if (!file.valid())
        return lastError();
    takeOverModeAndOwner(file.fd(), target);
    errno = 0;
    if (!writeAll(file.fd(), bytes) || ::fsync(file.fd()) != 0 || ::close(file.release()) != 0 ||
        std::rename(name.constData(), target.constData()) != 0) {
        const int error = lastError();
        ::unlink(name.constData());
        return error;
    }
    syncFolderOf(path);
    return 0;
}

QString renameAside(const QString& path, const QString& suffix) {
    const QByteArray from = pathBytes(path);
    for (int n = 1; n < 100; ++n) {
        const QString to = path + suffix + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const QByteArray name = pathBytes(to);
        struct stat st;
        if (::lstat(name.constData(), &st) == 0)
            continue;
        return std::rename(from.constData(), name.constData()) == 0 ? to : QString();
    }
    return {};
}

} // namespace platform
