// The assistant's blink.
#include "mainscreen/AssistantBlink.h"

#include <cmath>
#include <limits>

namespace {

// Int(u * scale) of a draw u in [0, 1).
int wholePart(int scale, float draw) {
    return static_cast<int>(std::floor(scale * static_cast<double>(draw)));
}

// 2.5 seconds of 25 ms ticks without a blink before the next may start, then a chance of 4 in 100 a tick.
constexpr int QuietTicks = 100;
constexpr int BlinkChanceAbove = 95;
// A blink lasts at most five 100 ms wink ticks.
constexpr int LongestBlink = 4;

} // namespace

AssistantBlink::AssistantBlink(platform::PictureBox& PromptBox, platform::Image& Girl_Eye,
                               platform::FormTimer& Timer_wink, platform::RandomSource& random)
    : promptBox_(PromptBox), girlEye_(Girl_Eye), winkTimer_(Timer_wink), random_(random) {}

void AssistantBlink::trigger() {
    if (!promptBox_.visible()) {
        winkIdleTicks_ = 0;
        girlEye_.setVisible(false);
        winking_ = false;
        return;
    }
    if (!winking_) {
        random_.reseed();
        if (wholePart(100, random_.draw()) > BlinkChanceAbove && winkIdleTicks_ > QuietTicks) {
            winking_ = true;
            winkTimer_.setEnabled(true);
            winkTicks_ = 0;
            winkIdleTicks_ = 0;
        }
    }
    // Held at its ceiling: a box left up for a quarter of an hour without a blink must not wrap the count.
    if (winking_)
        winkIdleTicks_ = 0;
    else if (winkIdleTicks_ < std::numeric_limits<std::int16_t>::max())
        ++winkIdleTicks_;
}

// The blink ends after one closing or two, drawn afresh each tick.
void AssistantBlink::winkTick() {
    girlEye_.setVisible(!girlEye_.visible());
    ++winkTicks_;
    random_.reseed();
    const int closings = wholePart(2, random_.draw()) + 1;
    if (winkTicks_ == 2 * closings || winkTicks_ > LongestBlink) {
        winking_ = false;
        girlEye_.setVisible(false);
        winkTimer_.setEnabled(false);
        winkIdleTicks_ = 0;
        winkTicks_ = 0;
    }
}
