// Sound servers that misbehave must not hold up the game: a server that takes the connection and never answers
// neither delays playing a sound nor the end of the program, and a server that hangs up is connected to again.
#include "platform/sound/PulseSoundOutput.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray Click = QByteArray::fromHex("524946462800000057415645666d74201000000001000100401f"
                                             "0000803e00000200100064617461040000000000ff7f");

// Whether the peer of a non-blocking socket still holds its end open.
bool peerStillThere(int socket) {
    char bytes[4096];
    for (;;) {
        const ssize_t n = ::recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (n == 0)
            return false;
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

} // namespace

class TestStuckSoundServer : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    int server_ = -1;

    int nextClient() {
        int client = -1;
        const auto connected = [&client, this] {
            client = ::accept4(server_, nullptr, nullptr, SOCK_NONBLOCK);
            return client >= 0;
        };
        if (!QTest::qWaitFor(connected, 10000))
            return -1;
        return client;
    }

private Q_SLOTS:
    void init() {
        QVERIFY(folder_.isValid());
        const QByteArray path = QFile::encodeName(folder_.filePath(QStringLiteral("native")));
        ::unlink(path.constData());
        server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(static_cast<size_t>(path.size()) < sizeof address.sun_path);
        std::copy(path.begin(), path.end(), address.sun_path);
        QCOMPARE(::bind(server_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(server_, 8), 0);
        qputenv("PULSE_SERVER", "unix:" + path);
    }
    void cleanup() { ::close(server_); }

    // The game once never ended after its farewell: its end waited for a sound thread stuck on the server.
    void aSilentServerHoldsUpNeitherPlayNorTheEnd() {
        auto output = std::make_unique<platform::PulseSoundOutput>();
        output->play(Click);
        const int client = nextClient();
        QVERIFY(client >= 0);
        output->play(Click);
        QVERIFY(peerStillThere(client));
        QCOMPARE(output->started(), 0);
        QElapsedTimer ending;
        ending.start();
        output.reset();
        QVERIFY2(ending.elapsed() < 1000, qPrintable(QString::number(ending.elapsed())));
        // A sound thread left behind by a loaded machine still hangs up once it sees the end.
        QVERIFY(QTest::qWaitFor([client] { return !peerStillThere(client); }, 10000));
        ::close(client);
    }

    void aServerThatHangsUpIsTriedAgain() {
        platform::PulseSoundOutput output;
        const int first = nextClient();
        QVERIFY(first >= 0);
        ::close(first);
        const int second = nextClient();
        QVERIFY(second >= 0);
        ::close(second);
        QCOMPARE(output.connections(), 0);
    }
};

QTEST_MAIN(TestStuckSoundServer)
#include "tst_stucksoundserver.moc"
