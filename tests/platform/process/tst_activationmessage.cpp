// The single-instance channel's message: what a later start's launcher gave it arrives intact, and whatever else a
// process of the user may send yields at most the code, never a token the launcher did not give.
#include "platform/process/ActivationMessage.h"

#include <QTest>

using platform::Activation;

// QTest stores table columns by meta-type, so Activation needs one before it can be a column. The
// macro specializes a Qt template and therefore stands outside every namespace.
Q_DECLARE_METATYPE(Activation)

namespace {

// Exactly the permitted length: it must pass as it is, and one more 'k' makes it too long.
const QByteArray Longest(platform::MaxTokenLength, 'k');

} // namespace

class TstActivationMessage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void receivedMessages_data();
    void receivedMessages();
    void unsendableTokensAreLeftOut_data();
    void unsendableTokensAreLeftOut();
    void launchTokensComeFromTheEnvironment();
};

void TstActivationMessage::roundTrip_data() {
    QTest::addColumn<Activation>("activation");
    // The fields are the code, the activation token and the startup id. Code 65 travels as the
    // single byte 'A'.
    QTest::newRow("no token") << Activation{65, {}, {}};
    QTest::newRow("wayland") << Activation{65, "mutter-1a2b3c", {}};
    QTest::newRow("x11") << Activation{65, {}, "openbox-1234-host-kivora-0_TIME56789"};
    QTest::newRow("both, longest") << Activation{65, Longest, Longest};
    QTest::newRow("quotes and backslashes") << Activation{65, {}, "a\"b\\c"};
    // 200 is above 127 and turns negative if it passes through a signed char unconverted; it must
    // come back as 200.
    QTest::newRow("code of a high byte") << Activation{200, "t", {}};
}

void TstActivationMessage::roundTrip() {
    QFETCH(Activation, activation);
    const QByteArray message = platform::encodeActivation(activation);
    // The row with two longest tokens puts this limit to the test: a sender may never build a
    // message that the receiver would cut.
    QVERIFY(message.size() <= platform::MaxActivationMessage);
    // Wrapping the expected value in an optional makes a message that decodes to nothing fail here
    // too.
    QCOMPARE(platform::decodeActivation(message), std::optional(activation));
}

// What a peer may send, and what the running copy takes of it.
void TstActivationMessage::receivedMessages_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<Activation>("expected");
    const Activation codeOnly{65, {}, {}};
    // Without a first byte there is no code, hence no activation; the expected value only fills
    // the column.
    QTest::newRow("nothing") << QByteArray() << false << Activation{};
    QTest::newRow("one byte, as a start without tokens") << QByteArray("A") << true << codeOnly;
    QTest::newRow("token") << QByteArray("ATabc\n") << true << Activation{65, "abc", {}};
    // Each tagged line stands for itself, T for the token and S for the startup id, so their order
    // is free.
    QTest::newRow("startup id first") << QByteArray("ASid\nTtok\n") << true << Activation{65, "tok", "id"};
    // Without its end of line a token may be only the first part of a longer one, so it is
    // dropped.
    QTest::newRow("cut before its end of line") << QByteArray("ATabc") << true << codeOnly;
    QTest::newRow("unknown tag") << QByteArray("AXabc\n") << true << codeOnly;
    // Neither the first nor the last of two wins: a repeated tag costs the message its tokens.
    QTest::newRow("token twice") << QByteArray("ATa\nTb\n") << true << codeOnly;
    QTest::newRow("empty token") << QByteArray("AT\n") << true << codeOnly;
    QTest::newRow("space in token") << QByteArray("ATa b\n") << true << codeOnly;
    QTest::newRow("control byte in token") << QByteArray("ATa\x1b[2J\n") << true << codeOnly;
    QTest::newRow("high byte in token") << QByteArray("ATa\xc3\xa9\n") << true << codeOnly;
    // The length is given because the constructor would otherwise stop at the nul: A, T, a, nul, b
    // and the newline make 6 bytes.
    QTest::newRow("nul in token") << QByteArray("ATa\0b\n", 6) << true << codeOnly;
    // The empty second line also discards the valid token before it: the tokens are taken together
    // or not at all.
    QTest::newRow("good line, then garbage") << QByteArray("ATabc\n\n") << true << codeOnly;
    QTest::newRow("token one byte too long") << (QByteArray("AT") + Longest + "k\n") << true << codeOnly;
    // 'B' is 66: even an oversized message still yields its first byte as the code.
    QTest::newRow("longer than the longest message")
        << QByteArray(platform::MaxActivationMessage + 1, 'B') << true << Activation{66, {}, {}};
}

void TstActivationMessage::receivedMessages() {
    QFETCH(QByteArray, message);
    QFETCH(bool, delivered);
    QFETCH(Activation, expected);
    const std::optional<Activation> decoded = platform::decodeActivation(message);
    QCOMPARE(decoded.has_value(), delivered);
    // An empty optional must not be dereferenced.
    if (delivered)
        QCOMPARE(*decoded, expected);
}

// A launcher's token that could not pass the channel is not sent at all: the start still hands over its code.
void TstActivationMessage::unsendableTokensAreLeftOut_data() {
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("too long") << (Longest + 'k');
    // Written out unchanged, this would end the T line early and start an S line, which the
    // receiver would read as a startup id.
    QTest::newRow("end of line") << QByteArray("a\nSforged");
    QTest::newRow("space") << QByteArray("a b");
}

void TstActivationMessage::unsendableTokensAreLeftOut() {
    QFETCH(QByteArray, token);
    // The token goes into both fields, so each must be left out for the one byte to remain.
    QCOMPARE(platform::encodeActivation({65, token, token}), QByteArray("A"));
}

void TstActivationMessage::launchTokensComeFromTheEnvironment() {
    qputenv("XDG_ACTIVATION_TOKEN", "kwin-7");
    // The space makes this id unsendable; the valid token beside it has to survive.
    qputenv("DESKTOP_STARTUP_ID", "bad id");
    QCOMPARE(platform::launchActivation(65), (Activation{65, "kwin-7", {}}));
    // The environment belongs to the whole process, so the first token must go before the startup
    // id is read alone.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qputenv("DESKTOP_STARTUP_ID", "xfce4-1_TIME42");
    QCOMPARE(platform::launchActivation(65), (Activation{65, {}, "xfce4-1_TIME42"}));
    qunsetenv("DESKTOP_STARTUP_ID");
}

QTEST_APPLESS_MAIN(TstActivationMessage)

#include "tst_activationmessage.moc"
