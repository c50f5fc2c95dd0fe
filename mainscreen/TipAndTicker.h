// The tip bubble with its poking hand, shown when a trade button is pressed before a game and by itself after ten
// idle seconds; and the slogan ticker along the bottom.
#pragma once

#include "game/GameState.h"
#include "platform/forms/Image.h"
#include "platform/forms/MoviePlayer.h"
#include "platform/forms/PictureBox.h"

#include <cstdint>

class PictureLibrary;

class TipAndTicker {
public:
    struct Controls {
        platform::Image& Img_Tip;
        platform::Image& Img_Button_CloseTip;
        platform::Image& Img_hand;
        platform::PictureBox& Pic_ScrollText;
        platform::Image& Img_ScrollText;
        platform::MoviePlayer& Swf_Tip_Sound1;
    };
    // `tipSoundPath` is filled at load, before any tip plays.
    TipAndTicker(Controls controls, const game::GameState& state, const PictureLibrary& pictures,
                 const QString& tipSoundPath);

    // Every 200 ms: shows, pokes and blinks the tip while it is on; a new tip stays hidden for one tick first.
    void tipTick();
    // The tick's idle count: the idle tip fires on the 401st tick without a game, for as long as it is armed.
    void idleTick();
    // Every 25 ms the strip moves one pixel left; once the slogan has left the frame it starts again at the right.
    void scrollTick();
    void restartTicker();

    // The tip a press on a gray trade button asks for before a game, with its sound.
    void showNotStartedTip();
    // The start button and the tip's close box: the tip goes and the idle tip no longer comes.
    void closeTip();
    void armIdleTip() { autoTipArmed_ = true; }
    // The idle tip's pictures made ready while the screen loads, not in the tick that first shows them.
    void prepareIdleTip();

    bool showing() const { return tipShowing_; }
    bool isAutoTip() const { return tipIsAuto_; }
    bool idleTipArmed() const { return autoTipArmed_; }

private:
    void showTip(bool on);
    void startTip(bool autoTip);

    Controls c_;
    const game::GameState& state_;
    const PictureLibrary& pictures_;
    const QString& tipSoundPath_;
    bool tipShowing_ = false;
    bool tipFlashOff_ = false;
    std::int16_t tipFlashOffTicks_ = 0;
    std::int16_t tipFrameTicks_ = 0;
    bool tipIsAuto_ = false;
    bool autoTipArmed_ = false;
    std::int32_t autoTipIdleTicks_ = 0;
};
