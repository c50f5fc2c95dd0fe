// Key-frame interpolation.
#include "platform/movie/Timeline.h"

#include <algorithm>

namespace platform::movie {

double eased(Ease ease, double t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::In:
        return t * t * t;
    case Ease::Out:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOut:
        // The halves meet at t = 0.5, where 4 * 0.125 and 1 - 4 * 0.125 both give 0.5.
        return t < 0.5 ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

KeyFrame stateAt(const std::vector<KeyFrame>& keys, int frame) {
    // Finds the first key strictly after the frame, so the last of several keys on one frame wins
    // and b.frame - a.frame below is never zero.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](int f, const KeyFrame& k) { return f < k.frame; });
    if (next == keys.begin())
        return keys.front();
    if (next == keys.end())
        return keys.back();
    const KeyFrame& a = *(next - 1);
    const KeyFrame& b = *next;
    // The earlier key's ease shapes the segment: frame 15 between keys 10 and 20 gives 0.125 with
    // Ease::In.
    const auto t = static_cast<float>(eased(a.ease, double(frame - a.frame) / double(b.frame - a.frame)));
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    // Fields not mixed below hold the earlier key's values until the next key.
    KeyFrame s = a;
    s.frame = frame;
    s.x = mix(a.x, b.x);
    s.y = mix(a.y, b.y);
    s.scaleX = mix(a.scaleX, b.scaleX);
    s.scaleY = mix(a.scaleY, b.scaleY);
    s.rotation = mix(a.rotation, b.rotation);
    s.opacity = mix(a.opacity, b.opacity);
    return s;
}

} // namespace platform::movie
