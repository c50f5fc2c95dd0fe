// The margin top-up: 300,000 yuan once per game, credited while the full-screen top-up movie plays; the offer's
// glittering button and its gray look once used.
#pragma once

#include "game/GameContext.h"
#include "mainscreen/TimedPrompt.h"
#include "platform/forms/FormTimer.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/MoviePlayer.h"

#include <cstdint>

class PictureLibrary;
class Program;

class MarginTopUp {
public:
    struct Controls {
        platform::Image& Img_button_AddBail;
        platform::Image& lbl_AddBailMaxAmount;
        platform::Image& lbl_AddBail_Button_ClickTime;
        platform::MoviePlayer& Swf_AddBail_Little;
        platform::MoviePlayer& Swf_AddBail;
        platform::Label& Lbl_Fund_Usable;
        platform::Label& Lbl_Customer_Rights;
        platform::FormTimer& Timer_glittery_button;
        platform::MoviePlayer& Swf_Click_Sound1;
        platform::MoviePlayer& Swf_Click_Sound2;
    };
    // `clickSound1Path` and `clickSound2Path` are filled at load, before any click.
    MarginTopUp(Controls controls, Program& program, game::GameContext& context, TimedPrompt& timedPrompt,
                const QString& clickSound1Path, const QString& clickSound2Path);

    // The top-up button's click: the top-up, or the refusal once one was asked for. Waits inside while the movie
    // plays; `waiting()` says so.
    void request();
    bool waiting() const { return waiting_; }

    // The tick's step: follows the movie and ends it eight frames before its end.
    void tickMovie();
    // Without a game the offer stands still and gray.
    void stillAndGray();
    // Every 130 ms of the offer: the button glitters.
    void glitterTick();

    int movieFrame() const { return frame_; }

private:
    bool waitForMovie();
    void credit();
    void endMovie();

    Controls c_;
    Program& program_;
    game::GameContext& context_;
    TimedPrompt& timedPrompt_;
    const PictureLibrary& pictures_;
    const QString& clickSound1Path_;
    const QString& clickSound2Path_;
    platform::PicturePtr gray_;
    std::int16_t totalFrames_ = 0;
    std::int16_t frame_ = 0;
    QString moviePath_;
    QString littleMoviePath_;
    bool glitterPhase_ = false;
    bool waiting_ = false;
};
