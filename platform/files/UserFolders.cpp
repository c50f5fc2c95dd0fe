// The user's folders.
#include "platform/files/UserFolders.h"

#include "platform/files/FilePaths.h"

#include <QDir>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isFolder(const QByteArray& path) {
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder for the user's private files must be the user's own, closed to everyone else, and writable: a runtime
// folder left over from another user (after su), or opened to others, fails this.
bool isPrivateFolder(const QByteArray& path) {
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0 && ::access(path.constData(), W_OK | X_OK) == 0;
}

} // namespace

QString privateRuntimeFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return pathFromBytes(runtime);
    const QString dir = QDir::tempPath() + QStringLiteral("/kivora-") + QString::number(::getuid());
    const QByteArray name = pathBytes(dir);
    ::mkdir(name.constData(), 0700);
    return isPrivateFolder(name) ? dir : QString();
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
    const QByteArray name = pathBytes(QDir::cleanPath(path));
    if (name.isEmpty() || isFolder(name))
        return !name.isEmpty();
    const qsizetype slash = name.lastIndexOf('/');
    if (slash > 0 && !makePrivateFolder(pathFromBytes(name.left(slash))))
        return false;
    return (::mkdir(name.constData(), 0700) == 0 || errno == EEXIST) && isFolder(name);
}

} // namespace platform
