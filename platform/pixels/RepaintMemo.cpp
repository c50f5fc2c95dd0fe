// The kept parts of a window.
#include "platform/pixels/RepaintMemo.h"

#include <QHashFunctions>
#include <algorithm>

namespace platform {

namespace {

// Keeps drawn images of window parts and returns them when the same part comes back in an equal
// state. offer() notes a state's hash at its first drawing and copies the image at the second,
// while find() compares whole states. track(), forget() and forgetAll() clear both the images and
// the noted hashes they affect.
std::size_t hashOf(const RepaintMemo::State& state) {
    std::size_t hash = 0;
    for (const RepaintMemo::Look& look : state)
        hash = qHashMulti(hash, look.control, look.rect.x(), look.rect.y(), look.rect.width(), look.rect.height(),
                          look.picture);
    return hash;
}

} // namespace

bool RepaintMemo::tracks(const Control& control) const {
    return std::find(tracked_.begin(), tracked_.end(), &control) != tracked_.end();
}

void RepaintMemo::track(const Control& control, const QRect& device) {
    tracked_.push_back(&control);
    // What was kept before shows it without its look in the state.
    forget(device);
}

void RepaintMemo::forget(const QRect& device) {
    std::erase_if(kept_, [&](const Kept& k) { return k.device.intersects(device); });
    for (Seen& seen : seen_) {
        // An emptied entry has a null rectangle, which intersects nothing and so is passed over
        // from then on.
        if (seen.device.intersects(device))
            seen = {};
    }
}

void RepaintMemo::forgetAll() {
    tracked_.clear();
    kept_.clear();
    seen_ = {};
}

const QImage* RepaintMemo::find(const QRect& device, const State& state) const {
    const auto found =
        std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.device == device && k.state == state; });
    return found == kept_.end() ? nullptr : &found->image;
}

const QImage* RepaintMemo::offer(const QRect& device, const State& state, const QImage& drawn) {
    // A hash collision only keeps an image one drawing early: the full state is stored with it, so
    // find() still tells the two apart.
    const std::size_t hash = hashOf(state);
    const auto seen =
        std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.device == device && s.hash == hash; });
    if (seen == seen_.end()) {
        seen_[nextSeen_] = {device, hash};
        // The slots form a ring: after 15 comes 0, overwriting what was noted there.
        nextSeen_ = (nextSeen_ + 1) % seen_.size();
        return nullptr;
    }
    *seen = {};
    if (kept_.size() == MostKept)
        kept_.erase(kept_.begin());
    // List nodes do not move, so the returned pointer holds until this entry is erased.
    return &kept_.emplace_back(Kept{device, state, drawn.copy()}).image;
}

} // namespace platform
