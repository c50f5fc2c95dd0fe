// The program's random source, reseeded from a high-resolution clock whenever the game asks.
#pragma once

#include "platform/clock/RandomSource.h"

#include <cstdint>

namespace platform {

class ClockRandom final : public RandomSource {
public:
    ClockRandom() { reseed(); }
    void reseed() override;
    float draw() override;

private:
    // The game reseeds before nearly every draw, several times a second: the state is one word, so a reseed costs
    // nothing, and each draw mixes it fully, so nearby clock readings give unrelated values.
    std::uint64_t state_ = 0;
};

} // namespace platform
