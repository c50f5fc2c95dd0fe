// Single instance over a lock file and a local socket, both in the user's private runtime folder. The socket is a
// plain one: the toolkit's network module would load nine more libraries before the first frame.
#include "platform/process/SingleInstance.h"

#include "platform/files/FileDescriptor.h"
#include "platform/files/FilePaths.h"
#include "platform/files/UserFolders.h"

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// Senders that connect and never send are dropped oldest first beyond this many, so they cannot use up descriptors.
constexpr int MaxOpenSenders = 16;
// When accept fails for want of descriptors or memory, the waiting connection would wake the loop at once again.
constexpr int AcceptBackOffMs = 250;

int localSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// False when the path does not fit a local socket's address.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray name = pathBytes(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

bool sendActivation(const QString& serverPath, const Activation& activation) {
    sockaddr_un address;
    const FileDescriptor socket(localSocket());
    // A full backlog refuses at once rather than waiting: the caller tries again shortly.
    if (!addressOf(serverPath, address) || !socket.valid() ||
        ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    // A few hundred bytes at most: the fresh socket's buffer takes them at once, and closing it ends the message.
    const QByteArray message = encodeActivation(activation);
    return ::send(socket.fd(), message.constData(), std::size_t(message.size()), MSG_NOSIGNAL) == message.size();
}

void runWithoutChannel(const QString& why) {
    qWarning("kivora: no single-instance channel (%s); a second start will not find this copy", qPrintable(why));
}

// One connected sender: its message is read up to its end or to one byte past the longest, then it is closed.
class Sender : public QSocketNotifier {
public:
    explicit Sender(int fd, QObject* parent) : QSocketNotifier(fd, QSocketNotifier::Read, parent) {}
    bool open() const { return isEnabled(); }
    // True once the message is complete, or as long as it may be.
    bool read() {
        char bytes[MaxActivationMessage + 1];
        const ssize_t n = ::read(int(socket()), bytes, std::size_t(MaxActivationMessage + 1 - message.size()));
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return false;
        if (n > 0)
            message.append(bytes, n);
        return n <= 0 || message.size() > MaxActivationMessage;
    }
    QByteArray message;
    // Closes here; the object goes once the current notice is over.
    void finish() {
        setEnabled(false);
        ::close(int(socket()));
        deleteLater();
    }
};

} // namespace

struct SingleInstance::Impl {
    QString folder;
    QString lockPath;
    QString serverPath;
    FileDescriptor lock;
    FileDescriptor listener;
    std::unique_ptr<QSocketNotifier> accepting;
    bool holding = false;
    // Parent of the connected senders, and of nothing else.
    QObject senders;

    // Oldest first. Cast by hand: the toolkit's typed search wants a meta-object that Sender does not need.
    QList<Sender*> connectedSenders() const {
        QList<Sender*> all;
        for (QObject* child : senders.children())
            all.append(static_cast<Sender*>(child));
        return all;
    }

    ~Impl() {
        for (Sender* sender : connectedSenders())
            if (sender->open())
                ::close(int(sender->socket()));
        accepting.reset();
        if (listener.valid())
            ::unlink(pathBytes(serverPath).constData());
        // Removed while still held: a copy that opened it meanwhile finds its name gone and takes a new one.
        if (holding)
            ::unlink(pathBytes(lockPath).constData());
    }

    enum class Lock { Held, Busy, Failed };
    Lock tryLock();
    bool listen();
    void acceptSenders(const std::function<void(const Activation&)>& onActivate);
    void dropOldestSenders();
};

SingleInstance::Impl::Lock SingleInstance::Impl::tryLock() {
    const QByteArray name = pathBytes(lockPath);
    lock = FileDescriptor(::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!lock.valid())
        return Lock::Failed;
    if (::flock(lock.fd(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK || errno == EINTR ? Lock::Busy : Lock::Failed;
    // The holder before may have removed the file between our open and our lock: then the lock is on nothing.
    struct stat locked, named;
    if (::fstat(lock.fd(), &locked) != 0 || ::stat(name.constData(), &named) != 0 || locked.st_dev != named.st_dev ||
        locked.st_ino != named.st_ino)
        return Lock::Busy;
    holding = true;
    return Lock::Held;
}

bool SingleInstance::Impl::listen() {
    sockaddr_un address;
    FileDescriptor socket(localSocket());
    if (!addressOf(serverPath, address) || !socket.valid())
        return false;
    const QByteArray path = pathBytes(serverPath);
    // Whatever is left at the path belongs to a copy that died: this one holds the lock.
    ::unlink(path.constData());
    if (::bind(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    if (::chmod(path.constData(), 0600) != 0 || ::listen(socket.fd(), SOMAXCONN) != 0) {
        ::unlink(path.constData());
        return false;
    }
    listener = std::move(socket);
    return true;
}

void SingleInstance::Impl::dropOldestSenders() {
    int open = 0;
    const QList<Sender*> all = connectedSenders();
    for (Sender* sender : all)
        open += sender->open();
    for (Sender* sender : all) {
        if (open <= MaxOpenSenders)
            return;
        if (sender->open()) {
            sender->finish();
            --open;
        }
    }
}

// Runs when descriptors may have run out; the sanitizer's type check needs one of its own and would take every
// object for a broken one then.
__attribute__((no_sanitize("vptr"))) void
SingleInstance::Impl::acceptSenders(const std::function<void(const Activation&)>& onActivate) {
    for (;;) {
        const int fd = ::accept4(listener.fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                accepting->setEnabled(false);
                QTimer::singleShot(AcceptBackOffMs, accepting.get(), [this] { accepting->setEnabled(true); });
            }
            return;
        }
        auto* sender = new Sender(fd, &senders);
        QObject::connect(sender, &QSocketNotifier::activated, sender, [sender, onActivate] {
            if (!sender->read())
                return;
            sender->finish();
            if (const std::optional<Activation> activation = decodeActivation(sender->message))
                onActivate(*activation);
        });
        dropOldestSenders();
    }
}

SingleInstance::SingleInstance(const QString& key) : impl_(std::make_unique<Impl>()) {
    impl_->folder = privateRuntimeFolder();
    if (impl_->folder.isEmpty())
        return;
    impl_->lockPath = impl_->folder + QLatin1Char('/') + key + QStringLiteral(".lock");
    impl_->serverPath = impl_->folder + QLatin1Char('/') + key;
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::release() {
    impl_ = std::make_unique<Impl>();
}

bool SingleInstance::claim(const Activation& mine, std::function<void(const Activation&)> onActivate) {
    // Running alone without the channel is better than not running.
    if (impl_->folder.isEmpty()) {
        runWithoutChannel(QStringLiteral("no private runtime folder"));
        return true;
    }
    // The lock goes with the process that holds it, so a copy that died leaves nothing stale behind. The running
    // copy may hold the lock a moment before it listens: try for about a second.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Impl::Lock lock = impl_->tryLock();
        if (lock == Impl::Lock::Failed) {
            runWithoutChannel(impl_->lockPath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
            return true;
        }
        if (lock == Impl::Lock::Held) {
            if (!impl_->listen()) {
                runWithoutChannel(impl_->serverPath + QStringLiteral(": ") +
                                  QString::fromLocal8Bit(std::strerror(errno)));
                return true;
            }
            impl_->accepting = std::make_unique<QSocketNotifier>(impl_->listener.fd(), QSocketNotifier::Read);
            QObject::connect(impl_->accepting.get(), &QSocketNotifier::activated,
                             [impl = impl_.get(), onActivate] { impl->acceptSenders(onActivate); });
            return true;
        }
        if (sendActivation(impl_->serverPath, mine))
            return false;
        QThread::msleep(50);
    }
    qWarning("kivora: another copy is running but does not answer; this one ends");
    return false;
}

} // namespace platform
