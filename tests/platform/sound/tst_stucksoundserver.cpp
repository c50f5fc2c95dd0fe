// A sound server that takes the connection and never answers must not hold up the game: playing a sound returns
// at once while the sound thread waits, and the output still ends when the server goes away.
#include "platform/sound/QtSoundOutput.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestStuckSoundServer : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    int server_ = -1;

    // Whether the peer of a non-blocking socket still holds its end open.
    static bool peerStillThere(int socket) {
        char bytes[4096];
        for (;;) {
            const ssize_t n = ::recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (n == 0)
                return false;
            if (n < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK;
        }
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const QByteArray path = QFile::encodeName(folder_.filePath(QStringLiteral("native")));
        server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(static_cast<size_t>(path.size()) < sizeof address.sun_path);
        std::copy(path.begin(), path.end(), address.sun_path);
        QCOMPARE(::bind(server_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(server_, 8), 0);
        // Read once, when the audio system first starts.
        qputenv("PULSE_SERVER", "unix:" + path);
    }

    void playReturnsWhileTheServerIsSilent() {
        const QByteArray click = QByteArray::fromHex("524946462800000057415645666d74201000000001000100401f"
                                                     "0000803e00000200100064617461040000000000ff7f");
        platform::QtSoundOutput output;
        output.play(click);
        int client = -1;
        const auto connected = [&client, this] {
            if (client < 0)
                client = ::accept4(server_, nullptr, nullptr, SOCK_NONBLOCK);
            return client >= 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(connected(), 10000);
        // Had play() waited for the server, the client would have given up by now.
        QVERIFY(peerStillThere(client));
        QCOMPARE(output.handled(), 0);
        ::close(client);
        ::close(server_);
        QTRY_COMPARE_WITH_TIMEOUT(output.handled(), 1, 10000);
        QCOMPARE(output.playing(), 0);
    }
};

QTEST_MAIN(TestStuckSoundServer)
#include "tst_stucksoundserver.moc"
