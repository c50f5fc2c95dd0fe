// The press protocol of the trading screen's picture buttons and the cursor-only controls.
#include "mainscreen/ButtonPress.h"

using platform::MouseEvent;

ButtonPress::ButtonPress(platform::Form& form, game::GameState& state, platform::PicturePtr normalCursor,
                         platform::PicturePtr pressedCursor)
    : form_(form), state_(state), normalCursor_(std::move(normalCursor)), pressedCursor_(std::move(pressedCursor)) {}

void ButtonPress::pressCursor(const MouseEvent& event) {
    if (event.button == platform::LeftButton)
        form_.setMouseIcon(pressedCursor_);
}

void ButtonPress::releaseCursor(const MouseEvent& event) {
    if (event.button == platform::LeftButton)
        form_.setMouseIcon(normalCursor_);
}

// A press of another button disarms this one; the release goes to the pressed control wherever the pointer is,
// and the platform decides whether a click follows.
void ButtonPress::wireButton(platform::Control& button, const QString& heldName, std::function<void()> click) {
    button.onMouseDown = [this, heldName](const MouseEvent& e) {
        pressCursor(e);
        state_.PressedButton = e.button == platform::LeftButton ? heldName : QString();
    };
    button.onMouseUp = [this, heldName](const MouseEvent& e) {
        releaseCursor(e);
        if (state_.PressedButton == heldName)
            state_.PressedButton = e.button == platform::LeftButton ? heldName + QLatin1Char('1') : QString();
    };
    button.onClick = std::move(click);
}

void ButtonPress::wireCursorOnly(platform::Control& control) {
    control.onMouseDown = [this](const MouseEvent& e) { pressCursor(e); };
    control.onMouseUp = [this](const MouseEvent& e) { releaseCursor(e); };
}

bool ButtonPress::released(const QString& heldName) const {
    return state_.PressedButton == heldName + QLatin1Char('1');
}
