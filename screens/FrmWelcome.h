// The welcome screen: the welcome text built up band by band, held, faded out, then the trading screen.
#pragma once

#include "platform/Form.h"
#include "platform/FormTimer.h"
#include "platform/PictureBox.h"

class Program;

class FrmWelcome final : public platform::Form {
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
    long BandTop = 0;
    long BandHeight = 0;
    bool LastBand = false;
    int HoldTicks = 0;

protected:
    void onLoad() override;
    void onResize() override;
    void onUnload() override;
    void onMouseDown(const platform::MouseEvent& e) override;
    void onMouseUp(const platform::MouseEvent& e) override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();

    Program& program_;
};
