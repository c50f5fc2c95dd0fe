// The assistant's blink: started now and then from the ticker's timer, one or two closings of her eyes.
#include "mainscreen/FrmMain.h"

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

void FrmMain::blinkTrigger() {
    if (!PromptBox.visible()) {
        WinkIdleTicks = 0;
        Girl_Eye.setVisible(false);
        Winking = false;
        return;
    }
    if (!Winking) {
        context.random.reseed();
        if (wholePart(100, context.random.draw()) > BlinkChanceAbove && WinkIdleTicks > QuietTicks) {
            Winking = true;
            Timer_wink.setEnabled(true);
            WinkTicks = 0;
            WinkIdleTicks = 0;
        }
    }
    // Held at its ceiling: a box left up for a quarter of an hour without a blink must not wrap the count.
    if (Winking)
        WinkIdleTicks = 0;
    else if (WinkIdleTicks < std::numeric_limits<Integer>::max())
        ++WinkIdleTicks;
}

// Every 100 ms of a blink: the eyes close and open; the blink ends after one closing or two, drawn afresh each tick.
void FrmMain::winkTick() {
    Girl_Eye.setVisible(!Girl_Eye.visible());
    ++WinkTicks;
    context.random.reseed();
    const int closings = wholePart(2, context.random.draw()) + 1;
    if (WinkTicks == 2 * closings || WinkTicks > LongestBlink) {
        Winking = false;
        Girl_Eye.setVisible(false);
        Timer_wink.setEnabled(false);
        WinkIdleTicks = 0;
        WinkTicks = 0;
    }
}
