// Builds without the X11 client library draw only through the toolkit.
#include "platform/screen/X11Screen.h"

namespace platform {

std::unique_ptr<DirectScreen> openX11Screen(QWidget&) {
    return nullptr;
}

} // namespace platform
