// Single instance over a lock file and a local socket, both in the user's private runtime folder.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

struct SingleInstance::Impl {
    QString lockPath;
    QString serverPath;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
};

namespace {

// The user's private runtime folder; without one, a folder of our own in the temporary folder that only this user
// owns and can enter. Empty when neither can be had safely.
QString privateFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return QFile::decodeName(runtime);
    const QString dir = QDir::tempPath() + QStringLiteral("/kivora-") + QString::number(::getuid());
    const QByteArray name = QFile::encodeName(dir);
    ::mkdir(name.constData(), 0700);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return dir;
}

} // namespace

SingleInstance::SingleInstance(const QString& key) : impl_(std::make_unique<Impl>()) {
    const QString dir = privateFolder();
    if (dir.isEmpty())
        return;
    impl_->lockPath = dir + QLatin1Char('/') + key + QStringLiteral(".lock");
    impl_->serverPath = dir + QLatin1Char('/') + key;
}

SingleInstance::~SingleInstance() {
    if (impl_->server)
        impl_->server->close();
}

namespace {

bool sendCode(const QString& serverPath, int code) {
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(200))
        return false;
    const char byte = static_cast<char>(code);
    socket.write(&byte, 1);
    const bool sent = socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return sent;
}

} // namespace

bool SingleInstance::claim(int code, std::function<void(int)> onActivate) {
    if (impl_->lockPath.isEmpty())
        return true; // no private place for the channel: run without it
    impl_->lock = std::make_unique<QLockFile>(impl_->lockPath);
    // Only a lock whose owner has died counts as stale, however old it is.
    impl_->lock->setStaleLockTime(0);
    // The running copy may hold the lock a moment before it listens: try for about a second.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (impl_->lock->tryLock(0)) {
            QLocalServer::removeServer(impl_->serverPath);
            impl_->server = std::make_unique<QLocalServer>();
            impl_->server->setSocketOptions(QLocalServer::UserAccessOption);
            if (!impl_->server->listen(impl_->serverPath))
                return true; // running alone without the channel is better than not running
            QObject::connect(impl_->server.get(), &QLocalServer::newConnection, [this, onActivate] {
                while (QLocalSocket* socket = impl_->server->nextPendingConnection()) {
                    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                    QObject::connect(socket, &QLocalSocket::readyRead, [socket, onActivate] {
                        for (char byte : socket->readAll())
                            onActivate(static_cast<unsigned char>(byte));
                    });
                }
            });
            return true;
        }
        if (sendCode(impl_->serverPath, code))
            return false;
        QThread::msleep(50);
    }
    return false;
}

} // namespace platform
