// Layer copies with steps and a deterministic jitter.
#include "tools/moviegen/LayerRepeat.h"

#include <algorithm>

namespace moviegen {

namespace {
// A small linear congruential generator: deterministic on every platform, unlike std::uniform_*_distribution.
class Jitter {
public:
    explicit Jitter(unsigned seed) : state_(seed * 2654435761u + 1) {}
    float within(float reach) {
        state_ = state_ * 1664525u + 1013904223u;
        return reach * (float(state_ >> 8) / float(1u << 24) * 2 - 1);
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
        const int df = i * spec.frameStep + int(jitter.within(float(spec.frameJitter) + 0.5f));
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
            k.scaleX += ds;
            k.scaleY += ds;
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

} // namespace moviegen
