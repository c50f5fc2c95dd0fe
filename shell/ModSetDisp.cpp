// Display mode over the presentation area.
#include "shell/ModSetDisp.h"

#include "platform/Display.h"
#include "platform/Form.h"
#include "platform/FormHost.h"
#include "platform/Runtime.h"
#include "shell/Program.h"

namespace ModSetDisp {

// Measures and sets the presentation area, not the desktop's mode. Widths and heights leave in
// twips but are set in pixels: 1024 pixels read back as 15360 twips.
std::int32_t ScreenWidthTwips(Program& program) {
    return program.runtime().display.presentationSize().width() * platform::Form::TwipsPerPixel;
}

std::int32_t ScreenHeightTwips(Program& program) {
    return program.runtime().display.presentationSize().height() * platform::Form::TwipsPerPixel;
}

std::int32_t SetDisplayMode(Program& program, std::int32_t width, std::int32_t height, int, std::int32_t) {
    const int result =
        program.runtime().display.setPresentationSize(QSize(static_cast<int>(width), static_cast<int>(height)));
    // The host is told after the size is set, so it sees the new one, and also when the result
    // reports a failure.
    program.runtime().host.presentationChanged();
    return result;
}

} // namespace ModSetDisp
