// The right-button shield.
#include "shell/ModShieldRightBtn.h"

#include "platform/forms/Form.h"
#include "platform/forms/MoviePlayer.h"
#include "shell/Globals.h"

namespace ModShieldRightBtn {

// Keeps the current shield as a player pointer in the globals. The search ends at the first match;
// without one, ShieldedWnd and ShieldInPlace keep their earlier values.
void EnumFlashChild(Globals& globals, platform::Form& form) {
    for (platform::Control* child : form.children()) {
        if (auto* player = dynamic_cast<platform::MoviePlayer*>(child)) {
            globals.ShieldedWnd = player;
            ShieldRightButton(globals, *player);
            return;
        }
    }
}

void ShieldRightButton(Globals& globals, const platform::MoviePlayer& player) {
    globals.ShieldInPlace = &player;
}

void UnshieldRightButton(Globals& globals, const platform::MoviePlayer* player) {
    // Only the recorded player can lift the shield, so a late call for another player changes
    // nothing.
    if (player && globals.ShieldInPlace == player)
        globals.ShieldInPlace = nullptr;
}

} // namespace ModShieldRightBtn
