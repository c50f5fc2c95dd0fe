// The press protocol of the trading screen's picture buttons: a left press arms the button under it and shows the
// pressed cursor, its release marks it released, and only the released button's click acts. Controls that are no
// buttons show the pressed cursor while pressed.
#pragma once

#include "game/GameState.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

#include <functional>
#include <vector>

class ButtonPress {
public:
    ButtonPress(platform::Form& form, game::GameState& state, platform::PicturePtr normalCursor,
                platform::PicturePtr pressedCursor);

    // `heldName` is what a left press writes into PressedButton; `click` runs on the platform's click.
    void wireButton(platform::Control& button, const QString& heldName, std::function<void()> click);
    void wireCursorOnly(platform::Control& control);
    // Whether the click that runs now follows a release of the button that `heldName` names.
    bool released(const QString& heldName) const;

    const platform::PicturePtr& normalCursor() const { return normalCursor_; }
    const platform::PicturePtr& pressedCursor() const { return pressedCursor_; }
    // The pressed cursor for a left press, the normal one for a left release.
    void pressCursor(const platform::MouseEvent& event);
    void releaseCursor(const platform::MouseEvent& event);

private:
    platform::Form& form_;
    game::GameState& state_;
    platform::PicturePtr normalCursor_;
    platform::PicturePtr pressedCursor_;
};
