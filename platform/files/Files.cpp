// Files on POSIX: names as bytes, created exclusively, never opened through a link or as a pipe.
#include "platform/files/Files.h"

#include "platform/files/FilePaths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

mode_t modeFor(int attributes) {
    return (attributes & AttrReadOnly) ? 0444 : 0644;
}

} // namespace

FileDescriptor openRegularFile(const QString& path, int access, Links links) {
    // Non-blocking, so that opening a pipe does not wait for its other end; the check follows on the descriptor.
    const int flags = access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    FileDescriptor file(::open(pathBytes(path).constData(), flags));
    struct stat st;
    if (!file.valid() || ::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    const int status = ::fcntl(file.fd(), F_GETFL);
    if (status < 0 || ::fcntl(file.fd(), F_SETFL, status & ~O_NONBLOCK) != 0)
        return {};
    return file;
}

bool fileExists(const QString& path) {
    struct stat st;
    return ::lstat(pathBytes(path).constData(), &st) == 0;
}

bool writeNewFile(const QString& path, const QByteArray& bytes, int attributes) {
    const QByteArray name = pathBytes(path);
    FileDescriptor file(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.fd(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            file.reset();
            ::unlink(name.constData());
            return false;
        }
        done += n;
    }
    const bool ok = ::fchmod(file.fd(), modeFor(attributes)) == 0;
    return ::close(file.release()) == 0 && ok;
}

bool setFileAttributes(const QString& path, int attributes) {
    const FileDescriptor file = openRegularFile(path, O_RDONLY, Links::Refuse);
    struct stat st;
    return file.valid() && ::fstat(file.fd(), &st) == 0 && st.st_nlink == 1 &&
           ::fchmod(file.fd(), modeFor(attributes)) == 0;
}

bool deleteFile(const QString& path) {
    return ::unlink(pathBytes(path).constData()) == 0;
}

} // namespace platform
