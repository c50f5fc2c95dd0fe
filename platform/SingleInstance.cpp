// Single instance over a lock file and a local socket, both in the user's private runtime folder. The socket is a
// plain one: the toolkit's network module would load nine more libraries before the first frame.
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"

#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// A descriptor closed with its holder.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

int localSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// False when the path does not fit a local socket's address.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

bool sendCode(const QString& serverPath, int code) {
    sockaddr_un address;
    const Descriptor socket(localSocket());
    // A full backlog refuses at once rather than waiting: the caller tries again shortly.
    if (!addressOf(serverPath, address) || socket.fd() < 0 ||
        ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    const char byte = static_cast<char>(code);
    return ::send(socket.fd(), &byte, 1, MSG_NOSIGNAL) == 1;
}

} // namespace

struct SingleInstance::Impl {
    QString lockPath;
    QString serverPath;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<Descriptor> listener;
    std::unique_ptr<QSocketNotifier> accepting;
    // Parent of one notifier per connected sender; a notifier's socket is open while it is enabled.
    QObject senders;

    ~Impl() {
        for (QSocketNotifier* sender : senders.findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly))
            if (sender->isEnabled())
                ::close(int(sender->socket()));
        accepting.reset();
        if (listener)
            ::unlink(QFile::encodeName(serverPath).constData());
    }

    bool listen();
    void acceptSenders(const std::function<void(int)>& onActivate);
};

bool SingleInstance::Impl::listen() {
    sockaddr_un address;
    auto socket = std::make_unique<Descriptor>(localSocket());
    if (!addressOf(serverPath, address) || socket->fd() < 0)
        return false;
    const QByteArray path = QFile::encodeName(serverPath);
    // Whatever is left at the path belongs to a copy that died: this one holds the lock.
    ::unlink(path.constData());
    if (::bind(socket->fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    if (::chmod(path.constData(), 0600) != 0 || ::listen(socket->fd(), SOMAXCONN) != 0) {
        ::unlink(path.constData());
        return false;
    }
    listener = std::move(socket);
    return true;
}

void SingleInstance::Impl::acceptSenders(const std::function<void(int)>& onActivate) {
    int fd;
    while ((fd = ::accept4(listener->fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        auto* sender = new QSocketNotifier(fd, QSocketNotifier::Read, &senders);
        QObject::connect(sender, &QSocketNotifier::activated, sender, [sender, onActivate] {
            const int socket = int(sender->socket());
            char bytes[16];
            const ssize_t n = ::read(socket, bytes, sizeof bytes);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (n > 0) {
                for (ssize_t i = 0; i < n; ++i)
                    onActivate(static_cast<unsigned char>(bytes[i]));
                return;
            }
            // The sender is done (or gone): close here, delete once the notice is over.
            sender->setEnabled(false);
            ::close(socket);
            sender->deleteLater();
        });
    }
}

SingleInstance::SingleInstance(const QString& key) : impl_(std::make_unique<Impl>()) {
    const QString dir = privateRuntimeFolder();
    if (dir.isEmpty())
        return;
    impl_->lockPath = dir + QLatin1Char('/') + key + QStringLiteral(".lock");
    impl_->serverPath = dir + QLatin1Char('/') + key;
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::release() {
    impl_ = std::make_unique<Impl>();
}

bool SingleInstance::claim(int code, std::function<void(int)> onActivate) {
    if (impl_->lockPath.isEmpty())
        return true; // no private place for the channel: run without it
    impl_->lock = std::make_unique<QLockFile>(impl_->lockPath);
    // Only a lock whose owner has died counts as stale, however old it is.
    impl_->lock->setStaleLockTime(0);
    // The running copy may hold the lock a moment before it listens: try for about a second.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (impl_->lock->tryLock(0)) {
            if (!impl_->listen())
                return true; // running alone without the channel is better than not running
            impl_->accepting = std::make_unique<QSocketNotifier>(impl_->listener->fd(), QSocketNotifier::Read);
            QObject::connect(impl_->accepting.get(), &QSocketNotifier::activated,
                             [impl = impl_.get(), onActivate] { impl->acceptSenders(onActivate); });
            return true;
        }
        if (sendCode(impl_->serverPath, code))
            return false;
        QThread::msleep(50);
    }
    return false;
}

} // namespace platform
