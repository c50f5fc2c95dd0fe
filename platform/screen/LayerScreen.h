// A part of a window with a buffer of its own, shown above it (on Wayland a subsurface): what is drawn there goes
// out as that part alone, where a flush of the window would send the whole window's buffer.
#pragma once

#include "platform/screen/Presenter.h"

#include <memory>

class QWindow;

namespace platform {

// Over `device` (device pixels of `parent`), widened to whole pixels of the window's own units; null where those
// are not whole multiples of device pixels, since the layer could then land a pixel off. It starts out undrawn.
std::unique_ptr<DirectScreen> openLayerScreen(QWindow& parent, const QRect& device);

} // namespace platform
