// The farewell screen.
#include "screens/FrmBye.h"

#include "shell/ModFileAttrib.h"
#include "shell/ModRunMain.h"
#include "shell/ModSetDisp.h"
#include "shell/ModShieldRightBtn.h"
#include "shell/PressCursor.h"
#include "shell/Program.h"

namespace {
// The farewell movie's stage, 842 x 693 pixels, in twips.
constexpr double MovieWidth = 12630;
constexpr double MovieHeight = 10395;
} // namespace

FrmBye::FrmBye(Program& program)
    : IntroScreen(program), Swf_Bye(*this, QStringLiteral("Swf_Bye")), Timer1(*this, 10), Timer2(*this, 20) {
    Swf_Bye.setTransparent(false);
    Timer1.setHandler([this] { Timer1_Timer(); });
    Timer2.setHandler([this] { Timer2_Timer(); });
}

void FrmBye::onLoad() {
    program_.globals().ByeShown = true;
    ModShieldRightBtn::EnumFlashChild(program_.globals(), *this);
    // Half of what the screen leaves over goes to each side: 1024 pixels at 15 twips are 15360,
    // which puts the left edge at (15360 - 12630) / 2 = 1365. On a screen narrower than the movie
    // the result is negative and both sides are cut alike.
    Swf_Bye.move((ModSetDisp::ScreenWidthTwips(program_) - MovieWidth) / 2,
                 (ModSetDisp::ScreenHeightTwips(program_) - MovieHeight) / 2, MovieWidth, MovieHeight);
    ByeMoviePath = program_.globals().AppPath + QStringLiteral("Swf_Bye.swf");
    ModRunMain::WriteResFile(program_, 109, QStringLiteral("CUSTOM"), ByeMoviePath);
    Timer1.setEnabled(true);
    PressCursor::Rest(program_, *this);
}

void FrmBye::Timer1_Timer() {
    // Switched off first, so the movie is started once; onLoad wrote its file before enabling this
    // timer.
    Timer1.setEnabled(false);
    Swf_Bye.setMovie(ByeMoviePath);
    ByeTotalFrames = Swf_Bye.totalFrames();
    // A looping movie could wrap round between two ticks of Timer2, which would then miss its last
    // frame.
    Swf_Bye.setLoop(false);
    Swf_Bye.gotoFrame(0);
    Swf_Bye.play();
    Timer2.setEnabled(true);
}

void FrmBye::Timer2_Timer() {
    // Frames count from 0: the last frame is the total less one; a movie of 0 frames ends at once.
    if (Swf_Bye.currentFrame() >= ByeTotalFrames - 1)
        EndFarewell();
}

// Stops both timers, so it can also be called before the movie has started.
void FrmBye::EndFarewell() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    unload();
}

void FrmBye::onUnload() {
    program_.globals().ByeShown = false;
    ModShieldRightBtn::UnshieldRightButton(program_.globals(), program_.globals().ShieldedWnd);
    ModFileAttrib::DeleteMediaFile(ByeMoviePath);
    program_.endOnNextTick();
    // Comes last: the lines above still use the form's members.
    program_.formUnloaded(*this);
}
