// Presses on a disabled trade button land on the form, which answers them: a left press and release on the same
// gray button is a click that shows the not-started tip before a game and the button's refusal during one.
#pragma once

#include "game/GameState.h"
#include "mainscreen/ButtonPress.h"
#include "mainscreen/PushButtons.h"

#include <functional>

class GrayButtons {
public:
    GrayButtons(PushButtons& buttons, ButtonPress& press, game::GameState& state);

    // The form's own mouse events.
    void mouseDown(const platform::MouseEvent& event);
    void mouseUp(const platform::MouseEvent& event);
    void click();

    std::function<void()> onNotStarted;
    // `prompt` is the refusal's timed prompt: 0 to 3 for the trade buttons in slot order.
    std::function<void(int prompt)> onRefused;

private:
    PushButtons& buttons_;
    ButtonPress& press_;
    game::GameState& state_;
};
