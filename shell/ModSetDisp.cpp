// Display mode over the presentation area.
#include "shell/ModSetDisp.h"

#include "platform/Display.h"
#include "platform/FormHost.h"
#include "platform/Runtime.h"
#include "shell/Program.h"

namespace ModSetDisp {

namespace {
// 15 twips to a pixel, whatever the system's own setting.
constexpr long TwipsPerPixel = 15;
} // namespace

long ScreenWidthTwips(Program& program) {
    return program.runtime().display.presentationSize().width() * TwipsPerPixel;
}

long ScreenHeightTwips(Program& program) {
    return program.runtime().display.presentationSize().height() * TwipsPerPixel;
}

long SetDisplayMode(Program& program, long width, long height, int, long) {
    const int result =
        program.runtime().display.setPresentationSize(QSize(static_cast<int>(width), static_cast<int>(height)));
    program.runtime().host.presentationChanged();
    return result;
}

} // namespace ModSetDisp
