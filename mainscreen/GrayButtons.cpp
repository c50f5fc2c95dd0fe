// The form's mouse handling on the disabled trade buttons.
#include "mainscreen/GrayButtons.h"

GrayButtons::GrayButtons(PushButtons& buttons, ButtonPress& press, game::GameState& state)
    : buttons_(buttons), press_(press), state_(state) {}

void GrayButtons::mouseDown(const platform::MouseEvent& event) {
    press_.pressCursor(event);
    const PushButton* gray = buttons_.grayButtonAt(event.x, event.y);
    state_.PressedButton = event.button == platform::LeftButton && gray ? gray->grayHeldName : QString();
}

void GrayButtons::mouseUp(const platform::MouseEvent& event) {
    press_.releaseCursor(event);
    const PushButton* gray = buttons_.grayButtonAt(event.x, event.y);
    const bool released = event.button == platform::LeftButton && gray && state_.PressedButton == gray->grayHeldName;
    state_.PressedButton = released ? state_.PressedButton + QLatin1Char('1') : QString();
}

void GrayButtons::click() {
    int prompt = 0;
    for (const PushButton& row : buttons_.table()) {
        if (row.grayHeldName.isEmpty())
            continue;
        if (press_.released(row.grayHeldName)) {
            if (state_.GameRunning)
                onRefused(prompt);
            else
                onNotStarted();
            return;
        }
        ++prompt;
    }
}
