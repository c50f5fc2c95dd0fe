// The program's random source, reseeded from a high-resolution clock whenever the game asks.
#pragma once

#include "platform/RandomSource.h"

#include <random>

namespace platform {

class ClockRandom final : public RandomSource {
public:
    ClockRandom() { reseed(); }
    void reseed() override;
    float draw() override;

private:
    std::mt19937 engine_;
};

} // namespace platform
