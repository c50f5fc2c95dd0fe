// The trading screen's 25 ms tick: button availability, cursor, pressed look, button pictures, the end of the
// top-up movie and the idle tip, then the prompt and highlight effects.
#include "mainscreen/FrmMain.h"
#include "mainscreen/Guarded.h"

void FrmMain::AnimationTick() {
    // Always all ten steps, in this order: a later step may place a control an earlier one moved.
    if (!pushButtons.tickAvailability())
        topUp.stillAndGray();
    // A press whose release went to another window ends here.
    if (guardedTest([this] { return !isForeground(); }))
        setMouseIcon(press.normalCursor());
    pushButtons.tickPositions();
    pushButtons.tickPictures();
    topUp.tickMovie();
    tips.idleTick();
    highlights.tickTradeNotice();
    prompt.tickState();
    prompt.tickAnimation();
    highlights.tickRankRow();
}
