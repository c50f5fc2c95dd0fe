// "repeat": copies of a layer, each shifted in time and place, for rains of coins and bursts of confetti.
#pragma once

#include "platform/movie/MovieData.h"

#include <vector>

namespace moviegen {

// Steps added per copy, and the reach of a fixed pseudo-random jitter applied to each copy as a whole: plus or
// minus the reach, except frames, which are only ever delayed by 0 to frameJitter.
struct RepeatSpec {
    int count = 1;
    int frameStep = 0;
    float xStep = 0, yStep = 0, rotationStep = 0, scaleStep = 0;
    int frameJitter = 0;
    float xJitter = 0, yJitter = 0, rotationJitter = 0, scaleJitter = 0;
};

// `layer` and count - 1 copies of it; copy i is moved by i steps plus its jitter, and its scale multiplied by
// 1 + i steps plus its jitter. The jitter comes from `seed`
// alone, so the same source always packs to the same bytes.
std::vector<platform::movie::Layer> repeatLayer(const platform::movie::Layer& layer, const RepeatSpec& spec,
                                                unsigned seed, int lastFrame);

} // namespace moviegen
