// Layer copies with steps and a deterministic jitter.
#include "tools/moviegen/LayerRepeat.h"

#include <algorithm>
#include <cmath>

namespace moviegen {

namespace {
// A counter hashed with the MurmurHash3 finaliser: deterministic on every platform, unlike the standard
// distributions, and without the stripes a plain congruential generator shows for neighbouring seeds.
class Jitter {
public:
    explicit Jitter(unsigned seed) : state_(seed) {}
    float within(float reach) {
        unsigned z = (state_ += 0x9e3779b9u);
        z = (z ^ (z >> 16)) * 0x85ebca6bu;
        z = (z ^ (z >> 13)) * 0xc2b2ae35u;
        z ^= z >> 16;
        return reach * (float(z >> 8) / float(1u << 24) * 2 - 1);
    }

private:
    unsigned state_;
};
} // namespace

std::vector<platform::movie::Layer> repeatLayer(const platform::movie::Layer& layer, const RepeatSpec& spec,
                                                unsigned seed, int lastFrame) {
    std::vector<platform::movie::Layer> copies{layer};
    for (int i = 1; i < spec.count; ++i) {
        Jitter jitter(seed * 977u + unsigned(i));
        // Frame jitter only delays, so a copy never starts before the layer it copies.
        const float delay = (jitter.within(float(spec.frameJitter)) + float(spec.frameJitter)) / 2;
        const int df = i * spec.frameStep + int(std::lround(delay));
        const float dx = float(i) * spec.xStep + jitter.within(spec.xJitter);
        const float dy = float(i) * spec.yStep + jitter.within(spec.yJitter);
        const float dr = float(i) * spec.rotationStep + jitter.within(spec.rotationJitter);
        const float ds = float(i) * spec.scaleStep + jitter.within(spec.scaleJitter);
        platform::movie::Layer copy = layer;
        copy.firstFrame = std::clamp(layer.firstFrame + df, 0, lastFrame);
        copy.lastFrame = std::clamp(layer.lastFrame + df, 0, lastFrame);
        for (platform::movie::KeyFrame& k : copy.keys) {
            k.frame += df;
            k.x += dx;
            k.y += dy;
            k.rotation += dr;
            k.scaleX *= 1 + ds;
            k.scaleY *= 1 + ds;
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

} // namespace moviegen
