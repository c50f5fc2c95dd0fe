// Where a layer stands on a given frame: its key frames interpolated, eased where a key asks for it.
#pragma once

#include "platform/movie/MovieData.h"

#include <vector>

namespace platform::movie {

// The layer's state on `frame`; before the first key it holds the first, after the last key the last.
// `keys` is not empty and sorted by frame.
KeyFrame stateAt(const std::vector<KeyFrame>& keys, int frame);

// Progress through a segment, 0 to 1, shaped by the segment's easing.
double eased(Ease ease, double t);

} // namespace platform::movie
