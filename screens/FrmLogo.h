// The logo screen: the logo revealed in two bands, the provider line's movie during the hold, then a fade-out.
#pragma once

#include "platform/forms/FormTimer.h"
#include "platform/forms/MoviePlayer.h"
#include "platform/forms/PictureBox.h"
#include "screens/IntroScreen.h"

#include <cstdint>

class FrmLogo final : public IntroScreen {
public:
    explicit FrmLogo(Program& program);

    void GoToWelcome();

    platform::PictureBox PicLOGOSrc;
    platform::PictureBox PicLOGO;
    platform::MoviePlayer Swf_Provider_blink;
    platform::FormTimer Timer1; // band reveal
    platform::FormTimer Timer2; // hold
    platform::FormTimer Timer3; // fade-out

    int FadeAlpha = 0;
    std::int32_t BandTop = 0;
    std::int32_t BandHeight = 0;
    bool LastBand = false;
    int HoldTicks = 0;
    QString BlinkMoviePath;

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
};
