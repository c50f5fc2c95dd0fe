// The prompt box's message and its speaking animation.
#include "mainscreen/PromptAnimation.h"

#include "assets/pictures/PictureLibrary.h"
#include "game/GameConstants.h"
#include "mainscreen/WindowsColour.h"

#include <iterator>

namespace {

// Messages: 1-7 the timed prompts 0-6 on their own background, 8-13 the risk and result prompts 0-5.
constexpr int FirstTimedState = 1;
constexpr int TimedPrompts = 7;
constexpr int FirstRiskState = 8;
constexpr int RiskPrompts = 6;
constexpr int TopUpLimitState = 6;
constexpr int ForcedCloseState = 10;
constexpr int ProfitState = 11;
constexpr int LossState = 12;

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

// The digit picture of `value` from `set`; null for anything but a single digit.
platform::PicturePtr digitPicture(const PictureLibrary& library, const QString& set, int value) {
    return value >= 0 && value <= 9 ? library.get(set, value) : nullptr;
}

// A missing picture leaves the control with the one it has.
void show(platform::Image& image, const platform::PicturePtr& picture) {
    if (picture)
        image.setPicture(picture);
}

// The message of the first picture of `set` (count of them) that `image` shows, or `current` when none is shown.
int matchState(const PictureLibrary& library, const platform::Image& image, const QString& set, int count, int first,
               int current) {
    const platform::PicturePtr& shown = image.picture();
    for (int i = 0; i < count; ++i) {
        if (shown && shown == library.get(set, i))
            return first + i;
    }
    return current;
}

} // namespace

PromptAnimation::PromptAnimation(Controls controls, const game::GameState& state, const PictureLibrary& pictures)
    : c_(controls), game_(state), pictures_(pictures) {}

void PromptAnimation::rememberRestPlaces() {
    rests_.clear();
    const auto remember = [this](platform::Control& control, bool digit) {
        rests_.push_back({&control, control.left(), control.top(), digit});
    };
    remember(c_.Img_PromptBox_Ball, false);
    remember(c_.PromptText_WithBG, false);
    remember(c_.PromptText, false);
    for (int i = 1; i <= game::ProfitDigitCount; ++i)
        remember(c_.PAL[i], true);
    remember(c_.Lbl_Yield, false);
    remember(c_.lbl_AddBailMaxAmount, false);
    remember(c_.lbl_AddBail_Button_ClickTime, false);
    remember(c_.ForceSubAmount, false);
    remember(c_.Img_button_AddBail, false);
}

// The balloon always moves; the others only while visible, and the amount's digits only with the yield beside them.
void PromptAnimation::placeContents(int dx, int dy) {
    for (const Rest& rest : rests_) {
        const bool ball = rest.control == &c_.Img_PromptBox_Ball;
        if (ball || (rest.control->visible() && (!rest.digit || c_.Lbl_Yield.visible())))
            rest.control->move(rest.left + dx, rest.top + dy);
    }
}

// The amount of a result: leading zeros hidden, every digit after the first other one shown. A character that is
// not a digit counts as significant and keeps its picture.
void PromptAnimation::showAmount(const QString& digitSet) {
    const QString& digits = game_.ProfitDigits;
    bool significant = false;
    for (int i = 1; i <= game::ProfitDigitCount; ++i) {
        const QChar ch = i <= digits.size() ? digits.at(i - 1) : QChar();
        const int d = ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : -1;
        significant = significant || d != 0;
        show(c_.PAL[i], digitPicture(pictures_, digitSet, d));
        c_.PAL[i].setVisible(significant);
    }
}

// The pictures of the message showing, lit or normal. Visibility is left to the code that shows the messages.
void PromptAnimation::showMessagePictures(bool lit) {
    const QString digitSet = lit ? QStringLiteral("FSA_HL") : QStringLiteral("FSA");
    if (state_ >= FirstTimedState && state_ < FirstTimedState + TimedPrompts) {
        const QString set = lit ? QStringLiteral("PromptText_WithBG_HL_Res") : QStringLiteral("PromptText_WithBG_Res");
        show(c_.PromptText_WithBG, pictures_.get(set, state_ - FirstTimedState));
        if (state_ == TopUpLimitState) {
            show(c_.lbl_AddBailMaxAmount, digitPicture(pictures_, digitSet, TopUpLimit));
            show(c_.lbl_AddBail_Button_ClickTime, digitPicture(pictures_, digitSet, game_.AddBailClicks));
        }
        return;
    }
    if (state_ < FirstRiskState || state_ >= FirstRiskState + RiskPrompts)
        return;
    const QString set = lit ? QStringLiteral("PromptText_HL_Res") : QStringLiteral("PromptText_Res");
    show(c_.PromptText, pictures_.get(set, state_ - FirstRiskState));
    // Ten lots or more have no single digit picture: the count stays as the risk check drew it.
    if (state_ == ForcedCloseState)
        show(c_.ForceSubAmount, digitPicture(pictures_, digitSet, game_.ForcedCloseCount));
    if (state_ == ProfitState || state_ == LossState) {
        showAmount(digitSet);
        c_.Lbl_Yield.setForeColor(QColor(windowsColour(lit ? YieldLit : YieldNormal)));
    }
}

// A picture of neither list (a lit twin) keeps the message.
void PromptAnimation::tickState() {
    if (!c_.PromptBox.visible()) {
        stateSeen_ = 0;
        state_ = 0;
        return;
    }
    if (c_.PromptText_WithBG.visible()) {
        state_ = static_cast<std::int16_t>(matchState(pictures_, c_.PromptText_WithBG,
                                                      QStringLiteral("PromptText_WithBG_Res"), TimedPrompts,
                                                      FirstTimedState, state_));
        return;
    }
    state_ = static_cast<std::int16_t>(
        matchState(pictures_, c_.PromptText, QStringLiteral("PromptText_Res"), RiskPrompts, FirstRiskState, state_));
}

void PromptAnimation::tickAnimation() {
    if (state_ != stateSeen_) {
        stateSeen_ = state_;
        shakeTicks_ = 0;
        flashTicks_ = 0;
        shaking_ = true;
        flashing_ = true;
    }

    if (shaking_) {
        ++shakeTicks_;
        if (shakeTicks_ <= ShakeSteps) {
            const ShakeStep& step = shakeSteps[shakeTicks_ - 1];
            placeContents(step.dx, step.dy);
            if (step.mouth != Mouth::Keep)
                c_.Girl_Mouth.setVisible(step.mouth == Mouth::Open);
        }
        // The 11th tick moves nothing and leaves the mouth as it is.
        if (shakeTicks_ > ShakeSteps)
            shaking_ = false;
    } else {
        c_.Girl_Mouth.setVisible(false);
        placeContents(0, 0);
    }

    if (flashing_) {
        ++flashTicks_;
        const int phase = flashTicks_ % FlashPeriod;
        if (phase == FlashLitPhase)
            showMessagePictures(true);
        else if (phase == FlashNormalPhase)
            showMessagePictures(false);
        if (flashTicks_ > FlashTicks)
            flashing_ = false;
    } else {
        showMessagePictures(false);
    }
}
