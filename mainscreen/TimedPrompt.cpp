// The timed prompt.
#include "mainscreen/TimedPrompt.h"

#include "assets/pictures/PictureLibrary.h"
#include "game/RiskCheck.h"

namespace {

// 35 ticks of 100 ms during a game.
constexpr int PromptTicks = 35;

} // namespace

TimedPrompt::TimedPrompt(Controls controls, game::GameContext& context, PromptAnimation& animation,
                         const PictureLibrary& pictures)
    : c_(controls), context_(context), animation_(animation), pictures_(pictures) {}

void TimedPrompt::show(int index, DigitImages digits) {
    c_.lbl_AddBailMaxAmount.setVisible(digits == DigitImages::Show);
    c_.lbl_AddBail_Button_ClickTime.setVisible(digits == DigitImages::Show);
    done_ = false;
    // A second show during a pending prompt starts the count again, so the new message gets its
    // full time.
    ticks_ = 0;
    c_.PromptText_WithBG.setPicture(pictures_.get(QStringLiteral("PromptText_WithBG_Res"), index));
    c_.PromptText_WithBG.setVisible(true);
    if (!c_.PromptBox.visible())
        c_.PromptBox.setVisible(true);
    animation_.restart();
}

void TimedPrompt::tick() {
    if (done_)
        return;
    const bool running = context_.state.GameRunning;
    // With no game the count is skipped, so the first tick ends the prompt. During a game calls 1
    // to 34 return here and the 35th goes on, which makes 3.5 seconds.
    if (running && ++ticks_ < PromptTicks)
        return;
    // Set before the risk check runs, so whatever asks done() from there on finds no prompt
    // pending.
    done_ = true;
    c_.lbl_AddBailMaxAmount.setVisible(false);
    c_.lbl_AddBail_Button_ClickTime.setVisible(false);
    c_.PromptText_WithBG.setVisible(false);
    if (running)
        game::RiskCheck(context_);
    else
        c_.PromptBox.setVisible(false);
}
