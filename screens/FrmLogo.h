// The logo screen: the logo revealed in two bands, the provider line's movie during the hold, then a fade-out.
#pragma once

#include "platform/Form.h"
#include "platform/FormTimer.h"
#include "platform/MoviePlayer.h"
#include "platform/PictureBox.h"

class Program;

class FrmLogo final : public platform::Form {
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
    long BandTop = 0;
    long BandHeight = 0;
    bool LastBand = false;
    int HoldTicks = 0;
    QString BlinkMoviePath;

protected:
    void onLoad() override;
    void onUnload() override;
    void onMouseDown(const platform::MouseEvent& e) override;
    void onMouseUp(const platform::MouseEvent& e) override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    Program& program_;
};
