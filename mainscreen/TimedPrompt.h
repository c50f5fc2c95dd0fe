// The timed prompt: a message with its own background that covers the prompt box for 3.5 seconds of a game, and
// only until the next 100 ms tick when no game runs.
#pragma once

#include "game/GameContext.h"
#include "mainscreen/PromptAnimation.h"
#include "platform/forms/Image.h"
#include "platform/forms/PictureBox.h"

#include <cstdint>

class PictureLibrary;

class TimedPrompt {
public:
    struct Controls {
        platform::PictureBox& PromptBox;
        platform::Image& PromptText_WithBG;
        platform::Image& lbl_AddBailMaxAmount;
        platform::Image& lbl_AddBail_Button_ClickTime;
    };
    TimedPrompt(Controls controls, game::GameContext& context, PromptAnimation& animation,
                const PictureLibrary& pictures);

    // Whether a timed prompt shows the two top-up digit pictures: only the refused top-up's has them; any other
    // hides them, so that no earlier refusal's digits stay on it.
    enum class DigitImages { Show, Hide };
    // Shows PromptText_WithBG_Res(index).
    void show(int index, DigitImages digits);
    // Every 100 ms: a prompt that has run out goes, and during a game the risk check takes the box back.
    void tick();

    // True while no timed prompt is pending.
    bool done() const { return done_; }
    void setTicks(int ticks) { ticks_ = static_cast<std::int16_t>(ticks); }

private:
    Controls c_;
    game::GameContext& context_;
    PromptAnimation& animation_;
    const PictureLibrary& pictures_;
    bool done_ = true;
    std::int16_t ticks_ = 0;
};
