// A window on an X11 display drawn on directly, over the toolkit's own connection to it.
#pragma once

#include "platform/screen/Presenter.h"

#include <memory>

class QWidget;

namespace platform {

// Null unless the program runs on X11 and the window's pixels have the layout of a 32-bit RGB image; the window
// must not be mapped yet, so that it learns from the start whether anything covers it.
std::unique_ptr<DirectScreen> openX11Screen(QWidget& window);

} // namespace platform
