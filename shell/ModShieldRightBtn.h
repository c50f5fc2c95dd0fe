// Keeps right clicks away from a screen's movie player. The player control here never acts on any mouse button,
// so the shield only records which player a screen put it on.
#pragma once

namespace platform {
class Form;
class MoviePlayer;
} // namespace platform

struct Globals;

namespace ModShieldRightBtn {

// Shields the first movie player on `form`, in z-order; nothing when the form has none.
void EnumFlashChild(Globals& globals, platform::Form& form);
void ShieldRightButton(Globals& globals, const platform::MoviePlayer& player);
void UnshieldRightButton(Globals& globals, const platform::MoviePlayer* player);

} // namespace ModShieldRightBtn
