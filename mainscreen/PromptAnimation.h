// Which message the prompt box shows, and how a new one speaks: the box's contents circle a pixel while the
// assistant's mouth moves, and the message flashes between its two colours.
#pragma once

#include "game/GameState.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"

#include <cstdint>
#include <vector>

class PictureLibrary;

class PromptAnimation {
public:
    struct Controls {
        platform::PictureBox& PromptBox;
        platform::Image& Img_PromptBox_Ball;
        platform::Image& PromptText;
        platform::Image& PromptText_WithBG;
        platform::ControlArray<platform::Image>& PAL;
        platform::Label& Lbl_Yield;
        platform::Image& ForceSubAmount;
        platform::Image& Img_button_AddBail;
        platform::Image& lbl_AddBail_Button_ClickTime;
        platform::Image& lbl_AddBailMaxAmount;
        platform::Image& Girl_Mouth;
    };
    PromptAnimation(Controls controls, const game::GameState& state, const PictureLibrary& pictures);

    // Remembers where the box's contents rest: the centre of their circle.
    void rememberRestPlaces();
    // The tick's steps: the message is known by the very picture shown; a new one speaks from the same tick.
    void tickState();
    void tickAnimation();
    // The same message shown again speaks again.
    void restart() { stateSeen_ = 0; }

    // The message showing: 0 none, 1-7 the timed prompts, 8-13 the risk and result prompts.
    int message() const { return state_; }

private:
    struct Rest {
        platform::Control* control;
        double left;
        double top;
        bool digit;
    };
    void placeContents(int dx, int dy);
    void showAmount(const QString& digitSet);
    void showMessagePictures(bool lit);

    Controls c_;
    const game::GameState& game_;
    const PictureLibrary& pictures_;
    std::vector<Rest> rests_;
    std::int16_t state_ = 0;
    std::int16_t stateSeen_ = 0;
    bool shaking_ = false;
    std::int16_t shakeTicks_ = 0;
    bool flashing_ = false;
    std::int16_t flashTicks_ = 0;
};
