// Blending one pixel surface onto another.
#pragma once

#include <QImage>
#include <QRect>

namespace platform {

// Mixes `rect` of `source` into the same place of `target`: per channel source x opacity / 255 +
// target x (255 - opacity) / 255. The rectangle is clipped to both surfaces. `rect` is in logical pixels; both
// images may carry the same device pixel ratio.
void blendOnto(QImage& target, const QImage& source, const QRect& rect, int opacity);

// Lays `overlay` (premultiplied) over the opaque `pixels` of the same size, rounded as the painter rounds it.
void layOver(QImage& pixels, const QImage& overlay);

} // namespace platform
