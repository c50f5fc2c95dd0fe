// Uniform random draws in [0, 1), injectable so that tests can script them.
#pragma once

#include <deque>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Reseeds the generator from a high-resolution clock.
    virtual void reseed() = 0;
    // Draws the next single-precision value in [0, 1).
    virtual float draw() = 0;
};

// Returns the scripted values in order, then `fallback` for every further draw.
class ScriptedRandom final : public RandomSource {
public:
    void reseed() override { ++reseeds; }
    float draw() override {
        ++draws;
        if (values.empty())
            return fallback;
        float v = values.front();
        values.pop_front();
        return v;
    }

    std::deque<float> values;
    float fallback = 0.5f;
    int draws = 0;
    int reseeds = 0;
};

} // namespace platform
