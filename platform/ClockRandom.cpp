// Clock-seeded uniform draws.
#include "platform/ClockRandom.h"

#include <chrono>

namespace platform {

void ClockRandom::reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float ClockRandom::draw() {
    // 24 random bits: every value is exactly representable and below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

} // namespace platform
