// Clock-seeded uniform draws.
#include "platform/clock/ClockRandom.h"

#include <chrono>

namespace platform {

void ClockRandom::reseed() {
    state_ = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

float ClockRandom::draw() {
    // SplitMix64: a Weyl sequence through a bijective mix.
    state_ += 0x9e3779b97f4a7c15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    z ^= z >> 31;
    // 24 random bits: every value is exactly representable and below 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

} // namespace platform
