// The tip bubble, its poking hand and the slogan ticker.
#include "mainscreen/TipAndTicker.h"

#include "assets/pictures/PictureLibrary.h"
#include "mainscreen/PlayOnce.h"
#include "platform/forms/Form.h"

namespace {

// About ten seconds of 25 ms ticks without a game.
constexpr int IdleTipTicks = 400;
// The hand's two places: a seven-pixel poke towards the start button and back.
constexpr double HandRest = 8295;
constexpr double HandPoke = 8400;
// The idle tip's two phases.
const QString AutoTipPair = QStringLiteral("Img_AutoTip_Res");

} // namespace

// The state, the pictures and the sound path are kept as references, so their owners must outlive
// this object.
TipAndTicker::TipAndTicker(Controls controls, const game::GameState& state, const PictureLibrary& pictures,
                           const QString& tipSoundPath)
    : c_(controls), state_(state), pictures_(pictures), tipSoundPath_(tipSoundPath) {}

void TipAndTicker::showTip(bool on) {
    for (platform::Image* image : {&c_.Img_Tip, &c_.Img_Button_CloseTip, &c_.Img_hand})
        image->setVisible(on);
}

void TipAndTicker::tipTick() {
    if (!tipShowing_) {
        showTip(false);
        return;
    }
    // Any position other than HandRest goes to HandRest first, so the hand falls into its two
    // places wherever it began.
    c_.Img_hand.setLeft(c_.Img_hand.left() == HandRest ? HandPoke : HandRest);
    // The picture changes on every second tick. A picture that is not the pair's first, such as
    // one left from the other pair, is replaced by the first.
    if (++tipFrameTicks_ >= 2) {
        tipFrameTicks_ = 0;
        const QString pair = tipIsAuto_ ? AutoTipPair : QStringLiteral("Img_Tip_Res");
        const platform::PicturePtr first = pictures_.get(pair, 0);
        c_.Img_Tip.setPicture(c_.Img_Tip.picture() == first ? pictures_.get(pair, 1) : first);
    }
    // After startTip the count goes from 0 to 1, the flag drops and the next tick shows the tip. A
    // tip restarted while visible therefore blinks once.
    if (tipFlashOff_) {
        showTip(false);
        if (++tipFlashOffTicks_ >= 1) {
            tipFlashOffTicks_ = 0;
            tipFlashOff_ = false;
        }
        return;
    }
    showTip(true);
}

void TipAndTicker::startTip(bool autoTip) {
    tipIsAuto_ = autoTip;
    tipShowing_ = true;
    tipFlashOff_ = true;
    tipFlashOffTicks_ = 0;
    playOnce(c_.Swf_Tip_Sound1, tipSoundPath_);
}

void TipAndTicker::prepareIdleTip() {
    platform::Form& form = c_.Img_Tip.form();
    for (int phase : {0, 1})
        form.prepare(pictures_.get(AutoTipPair, phase));
    form.prepare(c_.Img_hand.picture());
}

void TipAndTicker::idleTick() {
    if (state_.GameRunning)
        autoTipIdleTicks_ = 0;
    if (!autoTipArmed_ || state_.GameRunning)
        return;
    // Firing leaves the tip armed, so it comes again after another 401 ticks until closeTip or
    // showNotStartedTip disarms it.
    if (++autoTipIdleTicks_ <= IdleTipTicks)
        return;
    autoTipIdleTicks_ = 0;
    startTip(true);
}

void TipAndTicker::showNotStartedTip() {
    autoTipArmed_ = false;
    startTip(false);
}

void TipAndTicker::closeTip() {
    autoTipArmed_ = false;
    tipIsAuto_ = false;
    tipShowing_ = false;
    tipFlashOff_ = false;
    tipFlashOffTicks_ = 0;
}

void TipAndTicker::scrollTick() {
    platform::Image& strip = c_.Img_ScrollText;
    // With a strip width of 2600 the limit is -1000: the strip moves while its left is above that
    // and restarts on the tick that finds it there or beyond.
    if (strip.left() > -(strip.width() - 600) / 2)
        strip.setLeft(strip.left() - platform::Form::TwipsPerPixel);
    else
        restartTicker();
}

// Placed at the frame's inner width, the strip begins just outside the right edge.
void TipAndTicker::restartTicker() {
    c_.Img_ScrollText.setLeft(c_.Pic_ScrollText.scaleWidth());
}
