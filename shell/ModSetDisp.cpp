// Display mode over the presentation area.
#include "shell/ModSetDisp.h"

#include "platform/forms/Form.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/Runtime.h"
#include "platform/services/Display.h"
#include "shell/Program.h"

namespace ModSetDisp {

// Works on a single stored size, the display service's presentation size, which is set in pixels
// and reported in twips. At 15 twips per pixel, a width of 1024 pixels reads as 15360.
std::int32_t ScreenWidthTwips(Program& program) {
    return program.runtime().display.presentationSize().width() * platform::Form::TwipsPerPixel;
}

std::int32_t ScreenHeightTwips(Program& program) {
    return program.runtime().display.presentationSize().height() * platform::Form::TwipsPerPixel;
}

std::int32_t SetDisplayMode(Program& program, std::int32_t width, std::int32_t height, int, std::int32_t) {
    const int result =
        program.runtime().display.setPresentationSize(QSize(static_cast<int>(width), static_cast<int>(height)));
    // Comes after the new size is stored, so the host finds it when told, and runs whatever the
    // result was.
    program.runtime().host.presentationChanged();
    return result;
}

} // namespace ModSetDisp
