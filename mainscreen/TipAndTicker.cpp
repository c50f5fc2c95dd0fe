// The tip bubble with its poking hand, the slogan ticker and the top-up button's glitter.
#include "assets/pictures/PictureLibrary.h"
#include "mainscreen/FrmMain.h"

// Every 200 ms: shows, pokes and blinks the tip while it is on; a trigger hides it for one tick first.
void FrmMain::tipTimerTick() {
    platform::Image* const tip[] = {&Img_Tip, &Img_Button_CloseTip, &Img_hand};
    const auto showTip = [&](bool on) {
        for (platform::Image* image : tip)
            image->setVisible(on);
    };
    if (!TipShowing) {
        showTip(false);
        return;
    }
    // A seven-pixel poke towards the start button and back.
    Img_hand.setLeft(Img_hand.left() == 8295 ? 8400 : 8295);
    if (++TipFrameTicks >= 2) {
        TipFrameTicks = 0;
        const QString pair = TipIsAuto ? QStringLiteral("Img_AutoTip_Res") : QStringLiteral("Img_Tip_Res");
        const platform::PicturePtr first = pictures().get(pair, 0);
        Img_Tip.setPicture(Img_Tip.picture() == first ? pictures().get(pair, 1) : first);
    }
    if (TipFlashOff) {
        showTip(false);
        if (++TipFlashOffTicks >= 1) {
            TipFlashOffTicks = 0;
            TipFlashOff = false;
        }
        return;
    }
    showTip(true);
}

// Every 25 ms the strip moves one pixel left; once the slogan has left the frame it starts again at the right.
// The same timer then lets the assistant blink.
void FrmMain::scrollTextTick() {
    if (Img_ScrollText.left() > -(Img_ScrollText.width() - 600) / 2)
        Img_ScrollText.setLeft(Img_ScrollText.left() - 15);
    else
        Img_ScrollText.setLeft(Pic_ScrollText.scaleWidth());
    blinkTrigger();
}

void FrmMain::glitterTick() {
    GlitterPhase = !GlitterPhase;
    Img_button_AddBail.setPicture(
        pictures().get(GlitterPhase ? QStringLiteral("AddBail_general") : QStringLiteral("AddBail_highlight")));
}
