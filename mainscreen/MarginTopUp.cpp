// The margin top-up.
#include "mainscreen/MarginTopUp.h"

#include "assets/pictures/PictureLibrary.h"
#include "game/GameConstants.h"
#include "game/MarkToMarket.h"
#include "game/RiskCheck.h"
#include "mainscreen/PlayOnce.h"
#include "mainscreen/WindowsColour.h"
#include "platform/clock/Scheduler.h"
#include "platform/forms/Runtime.h"
#include "shell/ModFileAttrib.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"

#include <algorithm>

namespace {

// How long the wait accepts a movie frame that does not advance. The movie runs at 20 frames a second, so a
// second without a new frame means the player has stalled (or the file is not the movie it should be).
constexpr std::int64_t TopUpStallMs = 1000;
// The timed prompts of the refusal and of the credit.
constexpr int RefusedPrompt = 5;
constexpr int CreditedPrompt = 4;

} // namespace

MarginTopUp::MarginTopUp(Controls controls, Program& program, game::GameContext& context, TimedPrompt& timedPrompt,
                         const QString& clickSound1Path, const QString& clickSound2Path)
    : c_(controls), program_(program), context_(context), timedPrompt_(timedPrompt), pictures_(program.pictures()),
      clickSound1Path_(clickSound1Path), clickSound2Path_(clickSound2Path),
      gray_(pictures_.get(QStringLiteral("AddBail_gray"))) {}

void MarginTopUp::request() {
    game::GameState& state = context_.state;
    if (state.AddBailClicks > 0) {
        playOnce(c_.Swf_Click_Sound2, clickSound2Path_);
        // One top-up allowed per game, and how many were asked for.
        c_.lbl_AddBailMaxAmount.setPicture(pictures_.get(QStringLiteral("FSA"), 1));
        c_.lbl_AddBail_Button_ClickTime.setPicture(pictures_.get(QStringLiteral("FSA"), state.AddBailClicks));
        timedPrompt_.show(RefusedPrompt, TimedPrompt::DigitImages::Show);
        return;
    }
    if (state.AddBailPlaying)
        return;
    playOnce(c_.Swf_Click_Sound1, clickSound1Path_);
    state.AddBailClicks += 1;
    c_.Timer_glittery_button.setEnabled(false);
    c_.Img_button_AddBail.setPicture(gray_);

    const QString& appPath = program_.globals().AppPath;
    littleMoviePath_ = appPath + QStringLiteral("addbail_movice_little.swf");
    ModRunMain::WriteResFile(program_, 106, QStringLiteral("CUSTOM"), littleMoviePath_);
    moviePath_ = appPath + QStringLiteral("addbail_movice.swf");
    ModRunMain::WriteResFile(program_, 101, QStringLiteral("CUSTOM"), moviePath_);

    c_.Swf_AddBail_Little.setVisible(true);
    c_.Swf_AddBail_Little.setMovie(littleMoviePath_);
    c_.Swf_AddBail_Little.setLoop(false);
    c_.Swf_AddBail_Little.gotoFrame(0);
    c_.Swf_AddBail_Little.play();
    c_.Swf_AddBail.setMovie(moviePath_);
    totalFrames_ = static_cast<std::int16_t>(std::min(c_.Swf_AddBail.totalFrames(), 32767));
    c_.Swf_AddBail.setLoop(false);
    c_.Swf_AddBail.gotoFrame(0);
    c_.Swf_AddBail.play();
    frame_ = 0;
    state.AddBailPlaying = true;

    const bool gameGoesOn = waitForMovie();
    for (platform::Label* label : {&c_.Lbl_Fund_Usable, &c_.Lbl_Customer_Rights})
        label->setForeColor(QColor(windowsColour(AccountNormal)));
    // A game that ended meanwhile has been settled and reset: nothing of its top-up may reach the next.
    if (!gameGoesOn)
        return;
    timedPrompt_.show(CreditedPrompt, TimedPrompt::DigitImages::Hide);
    game::MarkToMarket(context_);
    game::RiskCheck(context_);
}

// Lets every other event run until the movie is eight frames from its end (the tick follows its frame), crediting
// the money 25 frames and turning the two labels red 18 frames before the end. With the 46-frame movie: credit at
// frame 21, red from 28, done at 38. False when the game ended meanwhile.
bool MarginTopUp::waitForMovie() {
    const game::GameState& state = context_.state;
    // Its game is over once stopped; the stop's reset also clears the request, which tells a new game apart.
    const auto gameGoesOn = [&state] { return state.GameRunning && state.AddBailClicks > 0; };
    platform::Scheduler& scheduler = program_.runtime().scheduler;
    bool credited = false;
    bool stalled = false;
    std::int16_t seenFrame = frame_;
    std::int64_t seenAt = scheduler.nowMs();
    waiting_ = true;
    while (frame_ >= 0 && frame_ < totalFrames_ - 8 && gameGoesOn()) {
        if (scheduler.nowMs() - seenAt > TopUpStallMs || !scheduler.doEvents()) {
            stalled = true;
            break;
        }
        if (!gameGoesOn())
            break;
        if (frame_ != seenFrame) {
            seenFrame = frame_;
            seenAt = scheduler.nowMs();
        }
        if (frame_ >= totalFrames_ - 25 && !credited) {
            credit();
            credited = true;
        }
        if (frame_ >= totalFrames_ - 18) {
            c_.Lbl_Fund_Usable.setForeColor(QColor(windowsColour(AccountLit)));
            c_.Lbl_Customer_Rights.setForeColor(QColor(windowsColour(AccountLit)));
        }
    }
    waiting_ = false;
    if (stalled && state.AddBailPlaying)
        endMovie();
    if (!gameGoesOn())
        return false;
    // An accepted top-up is paid even when the movie is too short or stalls.
    if (!credited)
        credit();
    return true;
}

void MarginTopUp::credit() {
    game::GameState& state = context_.state;
    state.AddBailCount += 1;
    state.FundUsable += game::TopUpAmount;
    c_.Lbl_Fund_Usable.setCaption(QString::number(state.FundUsable));
    state.CustomerRights += game::TopUpAmount;
    c_.Lbl_Customer_Rights.setCaption(QString::number(state.CustomerRights));
}

void MarginTopUp::tickMovie() {
    if (!context_.state.AddBailPlaying)
        return;
    frame_ = static_cast<std::int16_t>(c_.Swf_AddBail.currentFrame());
    if (c_.Swf_AddBail.currentFrame() < totalFrames_ - 1) {
        c_.Swf_AddBail.setVisible(true);
        return;
    }
    endMovie();
}

// Hides and stops both players and removes their files.
void MarginTopUp::endMovie() {
    c_.Swf_AddBail.setVisible(false);
    c_.Swf_AddBail_Little.setVisible(false);
    context_.state.AddBailPlaying = false;
    c_.Swf_AddBail.stop();
    c_.Swf_AddBail_Little.stop();
    ModFileAttrib::DeleteMediaFile(littleMoviePath_);
    ModFileAttrib::DeleteMediaFile(moviePath_);
}

void MarginTopUp::stillAndGray() {
    c_.Timer_glittery_button.setEnabled(false);
    c_.Img_button_AddBail.setPicture(gray_);
}

void MarginTopUp::glitterTick() {
    glitterPhase_ = !glitterPhase_;
    c_.Img_button_AddBail.setPicture(
        pictures_.get(glitterPhase_ ? QStringLiteral("AddBail_general") : QStringLiteral("AddBail_highlight")));
}
