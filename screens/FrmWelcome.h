// The welcome screen: the welcome text built up band by band, held, faded out, then the trading screen.
#pragma once

#include "platform/forms/FormTimer.h"
#include "platform/forms/PictureBox.h"
#include "screens/IntroScreen.h"

#include <cstdint>

class FrmWelcome final : public IntroScreen {
public:
    explicit FrmWelcome(Program& program);

    void GoToMain();

    platform::PictureBox Pic_Welcome_Src;
    platform::PictureBox Pic_Welcome;
    platform::FormTimer Timer1; // band reveal
    platform::FormTimer Timer2; // hold
    platform::FormTimer Timer3; // fade-out
    platform::FormTimer Timer4; // hand-over

    int FadeAlpha = 0;
    std::int32_t BandTop = 0;
    std::int32_t BandHeight = 0;
    bool LastBand = false;
    int HoldTicks = 0;

protected:
    void onLoad() override;
    void onResize() override;
    void onUnload() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
};
