// The single-instance channel's message. Its peer is any process of the user, so every length is checked and a
// token holds printable bytes only before it reaches an environment variable or the display server.
#include "platform/process/ActivationMessage.h"

#include <QtGlobal>

namespace platform {

namespace {

// Reads a launcher's two tokens from the environment, packs them behind a one-byte code, and
// unpacks such a message. Every token passes sendable() on each of these steps: an unfit one is
// merely left out when reading or encoding, but costs the message both its tokens when decoding.
constexpr char ActivationTag = 'T';
constexpr char StartupTag = 'S';

bool sendable(const QByteArray& token) {
    if (token.isEmpty() || token.size() > MaxTokenLength)
        return false;
    // The range leaves out space and control characters, so a token can never contain the newline
    // that ends its line.
    for (const char c : token)
        if (c < '!' || c > '~')
            return false;
    return true;
}

QByteArray tokenFromEnvironment(const char* name) {
    const QByteArray value = qgetenv(name);
    return sendable(value) ? value : QByteArray();
}

void appendLine(QByteArray& message, char tag, const QByteArray& token) {
    if (!sendable(token))
        return;
    message += tag;
    message += token;
    message += '\n';
}

} // namespace

Activation launchActivation(int code) {
    return {code, tokenFromEnvironment("XDG_ACTIVATION_TOKEN"), tokenFromEnvironment("DESKTOP_STARTUP_ID")};
}

QByteArray encodeActivation(const Activation& activation) {
    QByteArray message(1, static_cast<char>(activation.code));
    appendLine(message, ActivationTag, activation.activationToken);
    appendLine(message, StartupTag, activation.startupId);
    return message;
}

std::optional<Activation> decodeActivation(const QByteArray& message) {
    if (message.isEmpty())
        return std::nullopt;
    // Read as unsigned, a code of 200 comes back as 200 even where char is signed.
    Activation activation{static_cast<unsigned char>(message[0]), {}, {}};
    // Tokens gather in a copy, so a bad second line returns the bare code without the first line's
    // token.
    Activation withTokens = activation;
    if (message.size() > MaxActivationMessage)
        return activation;
    for (qsizetype at = 1; at < message.size();) {
        const qsizetype end = message.indexOf('\n', at);
        if (end < 0)
            return activation;
        const char tag = message[at];
        // For a code byte followed by "Tabc\n", at is 1 and end is 5: three bytes from index 2
        // give "abc", and the next line starts at 6.
        const QByteArray token = message.mid(at + 1, end - at - 1);
        QByteArray& slot = tag == ActivationTag ? withTokens.activationToken : withTokens.startupId;
        // An unknown tag has borrowed the startupId slot above and is refused here; a filled slot
        // means the same tag came twice.
        if ((tag != ActivationTag && tag != StartupTag) || !slot.isEmpty() || !sendable(token))
            return activation;
        slot = token;
        at = end + 1;
    }
    return withTokens;
}

} // namespace platform
