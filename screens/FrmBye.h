// The farewell screen: the farewell movie played once, centred; when it ends, the program ends.
#pragma once

#include "platform/forms/FormTimer.h"
#include "platform/forms/MoviePlayer.h"
#include "screens/IntroScreen.h"

class FrmBye final : public IntroScreen {
public:
    explicit FrmBye(Program& program);

    void EndFarewell();

    platform::MoviePlayer Swf_Bye;
    platform::FormTimer Timer1; // starts the movie, once
    platform::FormTimer Timer2; // watches for its last frame

    QString ByeMoviePath;
    int ByeTotalFrames = 0;

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
};
