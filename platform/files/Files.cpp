// Files on POSIX: names as bytes, created exclusively, never opened through another's link or as a pipe.
#include "platform/files/Files.h"

#include "platform/files/FilePaths.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// As many links as the kernel follows in one name.
constexpr int MaxLinkHops = 40;
// A rank file or a movie is read in milliseconds; a source slower than a second is no file of ours.
constexpr std::chrono::milliseconds ReadTimeLimit{1000};
constexpr qsizetype ReadChunk = 64 * 1024;

mode_t modeFor(int attributes) {
    return (attributes & AttrReadOnly) ? 0444 : 0644;
}

// Replaces the link at `name` by what it names when it may be followed, else sets errno (EACCES for a link another
// user planted in a shared folder) and returns false. The link is read through a descriptor of its own, so that
// the owner judged is the owner of the very link read.
bool followTrustedLink(QByteArray& name) {
    const FileDescriptor link(::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat linkStatus;
    if (!link.valid() || ::fstat(link.fd(), &linkStatus) != 0)
        return false;
    if (!S_ISLNK(linkStatus.st_mode)) {
        errno = ELOOP; // it changed since the open: it is followed no further
        return false;
    }
    const QByteArray folder = pathBytes(folderOf(pathFromBytes(name)));
    struct stat folderStatus;
    if (::stat(folder.constData(), &folderStatus) != 0)
        return false;
    const bool othersMayPlant = (folderStatus.st_mode & (S_ISVTX | S_IWOTH)) != 0;
    if (othersMayPlant && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folderStatus.st_uid) {
        errno = EACCES;
        return false;
    }
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(link.fd(), "", target, sizeof target);
    if (length <= 0 || length == ssize_t(sizeof target)) {
        errno = length < 0 ? errno : ENAMETOOLONG;
        return false;
    }
    const QByteArray to(target, length);
    name = to.startsWith('/') ? to : folder + '/' + to;
    return true;
}

} // namespace

FileDescriptor openRegularFile(const QString& path, int access, Links links) {
    // Non-blocking, so that opening a pipe does not wait for its other end; the check follows on the descriptor.
    const int flags = access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    QByteArray name = pathBytes(path);
    for (int hop = 0;; ++hop) {
        FileDescriptor file(::open(name.constData(), flags));
        if (file.valid()) {
            struct stat st;
            if (::fstat(file.fd(), &st) != 0)
                return {};
            if (S_ISREG(st.st_mode))
                return file;
            file.reset();
            errno = EINVAL;
            return {};
        }
        // O_NOFOLLOW meets a link at the last name with ELOOP; each hop is judged by the folder it lies in.
        if (errno != ELOOP || links == Links::Refuse)
            return {};
        if (hop == MaxLinkHops) {
            errno = ELOOP;
            return {};
        }
        if (!followTrustedLink(name))
            return {};
    }
}

FileRead readRegularFile(const QString& path, qsizetype maxBytes, Links links) {
    FileRead read;
    const FileDescriptor file = openRegularFile(path, O_RDONLY, links);
    struct stat st;
    if (!file.valid() || ::fstat(file.fd(), &st) != 0) {
        read.error = errno != 0 ? errno : EIO;
        return read;
    }
    read.ownership = {st.st_uid, st.st_gid, st.st_mode & 0777};
    const auto deadline = std::chrono::steady_clock::now() + ReadTimeLimit;
    // One byte past the bound tells whether the file ends within it; growing by chunks allocates no more than
    // the file holds.
    while (read.bytes.size() <= maxBytes) {
        const qsizetype done = read.bytes.size();
        const qsizetype chunk = std::min<qsizetype>(ReadChunk, maxBytes + 1 - done);
        read.bytes.resize(done + chunk);
        const ssize_t n = ::read(file.fd(), read.bytes.data() + done, static_cast<size_t>(chunk));
        read.bytes.resize(done + std::max<ssize_t>(n, 0));
        if (n == 0) {
            read.complete = true;
            return read;
        }
        if (n < 0 && errno != EINTR) {
            read.error = errno;
            return read;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            read.error = ETIMEDOUT;
            return read;
        }
    }
    read.bytes.truncate(maxBytes);
    return read;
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
