// What a later start hands to the running copy: its code and the tokens its launcher gave it, so that the running
// copy may take the focus (xdg-activation on Wayland, startup notification on X11) and end the launch feedback.
#pragma once

#include <QByteArray>
#include <optional>

namespace platform {

struct Activation {
    int code = 0;
    // XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID as the launcher set them; empty when it set none.
    QByteArray activationToken;
    QByteArray startupId;

    bool operator==(const Activation&) const = default;
};

// A token longer than this, or with a byte outside printable ASCII, is not passed on.
constexpr int MaxTokenLength = 255;
// The longest message: the code and two tokens, each with its tag and end of line.
constexpr int MaxActivationMessage = 1 + 2 * (MaxTokenLength + 2);

// The launcher's tokens from this process's environment: read before the toolkit, which takes them out of it.
// A token that could not be sent is left out.
Activation launchActivation(int code);

// The code byte, then one line "T<token>" or "S<startup id>" for each token present.
QByteArray encodeActivation(const Activation& activation);
// Nothing for an empty message. The code is kept whatever follows it; the tokens only when all that follows is
// well formed, since a token that is cut or mixed up cannot be trusted to be the launcher's.
std::optional<Activation> decodeActivation(const QByteArray& message);

} // namespace platform
