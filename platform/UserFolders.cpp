// The user's folders.
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Picks the user's runtime and data folders from the environment, with fallbacks, and creates
// folders open to the user alone. Both lookups return an empty string when they find no usable
// folder.
bool isFolder(const QByteArray& path) {
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

QString privateRuntimeFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return QFile::decodeName(runtime);
    const QString dir = QDir::tempPath() + QStringLiteral("/kivora-") + QString::number(::getuid());
    const QByteArray name = QFile::encodeName(dir);
    ::mkdir(name.constData(), 0700);
    struct stat st;
    // An existing folder is fine, so mkdir's result is not looked at and the checks are made here.
    // lstat does not follow a symbolic link, so a link fails the folder test; mode 0755 fails too,
    // as 0755 & 077 leaves 055.
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return dir;
}

QString userDataFolder() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative path is invalid there and would depend on the folder the program happened to start in.
    if (QDir::isAbsolutePath(data))
        return data;
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home))
        return {};
    return home + QStringLiteral("/.local/share");
}

bool makePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    if (name.isEmpty() || isFolder(name))
        return !name.isEmpty();
    const qsizetype slash = name.lastIndexOf('/');
    // Parents come first: for /a/b/c with only /a present, this call makes /a/b before /a/b/c is
    // tried.
    if (slash > 0 && !makePrivateFolder(QFile::decodeName(name.left(slash))))
        return false;
    // EEXIST can mean that another process was quicker or that a plain file is in the way;
    // isFolder() tells which.
    return (::mkdir(name.constData(), 0700) == 0 || errno == EEXIST) && isFolder(name);
}

} // namespace platform
