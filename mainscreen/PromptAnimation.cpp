// Steps 8 and 9 of the tick: which message the prompt box shows, and how a new one speaks: the box's contents
// circle a pixel while the assistant's mouth moves, and the message flashes between its two colours.
#include "assets/pictures/PictureLibrary.h"
#include "mainscreen/FrmMain.h"
#include "mainscreen/Guarded.h"
#include "mainscreen/WindowsColour.h"

#include <iterator>

namespace {

// Message states: 1-7 the timed prompts 0-6 on their own background, 8-13 the risk and result prompts 0-5.
constexpr int FirstTimedState = 1;
constexpr int TimedPrompts = 7;
constexpr int FirstRiskState = 8;
constexpr int RiskPrompts = 6;
constexpr int TopUpLimitState = 6;
constexpr int ForcedCloseState = 10;
constexpr int ProfitState = 11;
constexpr int LossState = 12;
constexpr int ProfitDigitCount = 7;

// The limit of top-ups a game allows, shown in the refusal.
constexpr int TopUpLimit = 1;

// Lbl_Yield: red, and a dark red while the message is lit.
constexpr unsigned YieldNormal = 0x0A0AC0;
constexpr unsigned YieldLit = 0x05055E;

// The shake: ten steps around a one-pixel circle, clockwise on screen, with the mouth opening and closing.
enum class Mouth { Keep, Open, Shut };
struct ShakeStep {
    int dx;
    int dy;
    Mouth mouth;
};
constexpr ShakeStep shakeSteps[] = {
    {+1, 0, Mouth::Open},  {+1, +1, Mouth::Keep}, {0, +1, Mouth::Keep},  {-1, +1, Mouth::Shut}, {-1, 0, Mouth::Keep},
    {-1, -1, Mouth::Open}, {0, -1, Mouth::Shut},  {+1, -1, Mouth::Keep}, {+1, 0, Mouth::Open},  {0, 0, Mouth::Keep},
};
constexpr int ShakeSteps = static_cast<int>(std::size(shakeSteps));

// The flashing: lit for ten ticks out of every twenty, four times; the 71st tick shows the normal colour again.
constexpr int FlashPeriod = 20;
constexpr int FlashLitPhase = 1;
constexpr int FlashNormalPhase = 11;
constexpr int FlashTicks = 70;

// The digit picture of `value` from `set`; null for anything but a single digit, so that its statement is skipped.
platform::PicturePtr digitPicture(const PictureLibrary& library, const QString& set, int value) {
    return value >= 0 && value <= 9 ? library.get(set, value) : nullptr;
}

// A missing picture is a failing statement: the control keeps the one it has.
void show(platform::Image& image, const platform::PicturePtr& picture) {
    if (picture)
        guarded([&] { image.setPicture(picture); });
}

// The state of the first picture of `set` (count of them) that `image` shows, or `current` when none is shown.
int matchState(const FrmMain& f, const platform::Image& image, const QString& set, int count, int first, int current) {
    for (int i = 0; i < count; ++i) {
        if (guardedTest([&] {
                const platform::PicturePtr& shown = image.picture();
                return shown && shown == f.pictures().get(set, i);
            }))
            return first + i;
    }
    return current;
}

// Puts the balloon and the visible contents at their rest places plus (dx, dy), in the box's pixels.
void placeContents(FrmMain& f, int dx, int dy) {
    const auto place = [&](platform::Control& control, int left, int top) {
        guarded([&] { control.move(left + dx, top + dy); });
    };
    const auto visible = [](const platform::Control& control) {
        return guardedTest([&] { return control.visible(); });
    };
    place(f.Img_PromptBox_Ball, 169, 10);
    if (visible(f.PromptText_WithBG))
        place(f.PromptText_WithBG, 210, 27);
    if (visible(f.PromptText))
        place(f.PromptText, 212, 34);
    // The amount's digits sit 22 pixels apart; they move only with the yield beside them.
    for (int i = 1; i <= ProfitDigitCount; ++i) {
        if (guardedTest([&] { return f.Lbl_Yield.visible() && f.PAL[i].visible(); }))
            place(f.PAL[i], 223 + 22 * i, 68);
    }
    if (visible(f.Lbl_Yield))
        place(f.Lbl_Yield, 314, 99);
    if (visible(f.lbl_AddBailMaxAmount))
        place(f.lbl_AddBailMaxAmount, 411, 32);
    if (visible(f.lbl_AddBail_Button_ClickTime))
        place(f.lbl_AddBail_Button_ClickTime, 213, 104);
    if (visible(f.ForceSubAmount))
        place(f.ForceSubAmount, 244, 103);
    if (visible(f.Img_button_AddBail))
        place(f.Img_button_AddBail, 246, 104);
}

// The amount of a result: leading zeros hidden, every digit after the first other one shown. A character that is
// not a digit counts as significant and keeps its picture.
void showAmount(FrmMain& f, const QString& digitSet) {
    const QString& digits = f.state.ProfitDigits;
    bool significant = false;
    for (int i = 1; i <= ProfitDigitCount; ++i) {
        const QChar c = i <= digits.size() ? digits.at(i - 1) : QChar();
        const int d = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
        significant = significant || d != 0;
        guarded([&] { show(f.PAL[i], digitPicture(f.pictures(), digitSet, d)); });
        guarded([&] { f.PAL[i].setVisible(significant); });
    }
}

// The pictures of message `state`, lit or normal. Visibility is left to the Parts that show the messages.
void showStatePictures(FrmMain& f, int state, bool lit) {
    const PictureLibrary& library = f.pictures();
    const QString digitSet = lit ? QStringLiteral("FSA_HL") : QStringLiteral("FSA");
    if (state >= FirstTimedState && state < FirstTimedState + TimedPrompts) {
        const QString set = lit ? QStringLiteral("PromptText_WithBG_HL_Res") : QStringLiteral("PromptText_WithBG_Res");
        show(f.PromptText_WithBG, library.get(set, state - FirstTimedState));
        if (state == TopUpLimitState) {
            show(f.lbl_AddBailMaxAmount, digitPicture(library, digitSet, TopUpLimit));
            show(f.lbl_AddBail_Button_ClickTime, digitPicture(library, digitSet, f.state.AddBailClicks));
        }
        return;
    }
    if (state < FirstRiskState || state >= FirstRiskState + RiskPrompts)
        return;
    const QString set = lit ? QStringLiteral("PromptText_HL_Res") : QStringLiteral("PromptText_Res");
    show(f.PromptText, library.get(set, state - FirstRiskState));
    // Ten lots or more have no single digit picture: the count stays as the risk check drew it.
    if (state == ForcedCloseState)
        show(f.ForceSubAmount, digitPicture(library, digitSet, f.state.ForcedCloseCount));
    if (state == ProfitState || state == LossState) {
        showAmount(f, digitSet);
        guarded([&] { f.Lbl_Yield.setForeColor(QColor(windowsColour(lit ? YieldLit : YieldNormal))); });
    }
}

} // namespace

// The message is known by the very picture shown; a picture of neither list (a lit twin) keeps the state.
void FrmMain::tickPromptState() {
    if (guardedTest([this] { return !PromptBox.visible(); })) {
        PromptStateSeen = 0;
        PromptState = 0;
        return;
    }
    if (guardedTest([this] { return PromptText_WithBG.visible(); })) {
        PromptState = static_cast<Integer>(matchState(*this, PromptText_WithBG, QStringLiteral("PromptText_WithBG_Res"),
                                                      TimedPrompts, FirstTimedState, PromptState));
        return;
    }
    PromptState = static_cast<Integer>(
        matchState(*this, PromptText, QStringLiteral("PromptText_Res"), RiskPrompts, FirstRiskState, PromptState));
}

void FrmMain::tickPromptAnimation() {
    // A new message speaks from this very tick.
    if (PromptState != PromptStateSeen) {
        PromptStateSeen = PromptState;
        PromptShakeTicks = 0;
        PromptBlinkTicks = 0;
        PromptShaking = true;
        PromptBlinking = true;
    }

    if (PromptShaking) {
        ++PromptShakeTicks;
        if (PromptShakeTicks <= ShakeSteps) {
            const ShakeStep& step = shakeSteps[PromptShakeTicks - 1];
            placeContents(*this, step.dx, step.dy);
            if (step.mouth != Mouth::Keep)
                guarded([&] { Girl_Mouth.setVisible(step.mouth == Mouth::Open); });
        }
        // The 11th tick moves nothing and leaves the mouth as it is.
        if (PromptShakeTicks > ShakeSteps)
            PromptShaking = false;
    } else {
        guarded([this] { Girl_Mouth.setVisible(false); });
        placeContents(*this, 0, 0);
    }

    if (PromptBlinking) {
        ++PromptBlinkTicks;
        const int phase = PromptBlinkTicks % FlashPeriod;
        if (phase == FlashLitPhase)
            showStatePictures(*this, PromptState, true);
        else if (phase == FlashNormalPhase)
            showStatePictures(*this, PromptState, false);
        if (PromptBlinkTicks > FlashTicks)
            PromptBlinking = false;
    } else {
        showStatePictures(*this, PromptState, false);
    }
}
