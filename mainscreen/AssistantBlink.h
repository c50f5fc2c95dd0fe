// The assistant's blink: started now and then from the ticker's timer while the prompt box is up, one or two
// closings of her eyes on the wink timer.
#pragma once

#include "platform/clock/RandomSource.h"
#include "platform/forms/FormTimer.h"
#include "platform/forms/Image.h"
#include "platform/forms/PictureBox.h"

#include <cstdint>

class AssistantBlink {
public:
    AssistantBlink(platform::PictureBox& PromptBox, platform::Image& Girl_Eye, platform::FormTimer& Timer_wink,
                   platform::RandomSource& random);

    // Every 25 ms, from the ticker's timer: may start a blink.
    void trigger();
    // Every 100 ms of a blink: the eyes close and open.
    void winkTick();

    bool winking() const { return winking_; }

private:
    platform::PictureBox& promptBox_;
    platform::Image& girlEye_;
    platform::FormTimer& winkTimer_;
    platform::RandomSource& random_;
    bool winking_ = false;
    std::int16_t winkTicks_ = 0;
    std::int16_t winkIdleTicks_ = 0;
};
