// Media files on POSIX: created exclusively, never through a link; read-only is mode 0444.
#include "platform/Files.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Creates, finds, re-marks and deletes files through POSIX calls, reporting failure as false. A
// link at the end of a path is not followed: lstat and unlink act on the link itself, and both
// opens refuse it. Of the attributes, only the AttrReadOnly bit affects the mode.
mode_t modeFor(int attributes) {
    return (attributes & AttrReadOnly) ? 0444 : 0644;
}

} // namespace

bool fileExists(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool writeNewFile(const QString& path, const QByteArray& bytes, int attributes) {
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes an existing name fail instead of being overwritten. Mode 0600 keeps other users
    // out until the bytes are written.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    // A write may take only part of the bytes, so the loop continues from done.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(name.constData());
            return false;
        }
        done += n;
    }
    const bool ok = ::fchmod(fd, modeFor(attributes)) == 0;
    // close comes first in the test so that it runs even when fchmod has failed.
    return ::close(fd) == 0 && ok;
}

bool setFileAttributes(const QString& path, int attributes) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Type check and mode change use the same descriptor, so both concern the same file.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, modeFor(attributes)) == 0;
    ::close(fd);
    return ok;
}

bool deleteFile(const QString& path) {
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

} // namespace platform
