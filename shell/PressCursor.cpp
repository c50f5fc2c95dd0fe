// The pointing-hand and pressed-hand cursors.
#include "shell/PressCursor.h"

#include "assets/pictures/PictureLibrary.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "shell/Program.h"

namespace PressCursor {

// Switches a form between two cursor pictures. This sets the picture and the Custom pointer type,
// while Pressed swaps the picture alone and so counts on Rest having run on the form before.
void Rest(Program& program, platform::Form& form) {
    form.setMouseIcon(program.pictures().get(QStringLiteral("Img_cursor")));
    form.setMousePointer(platform::MousePointer::Custom);
}

void Pressed(Program& program, platform::Form& form) {
    form.setMouseIcon(program.pictures().get(QStringLiteral("Img_cursor_click")));
}

void OnPress(Program& program, platform::Form& form, int button) {
    if (button == platform::LeftButton)
        Pressed(program, form);
}

void OnRelease(Program& program, platform::Form& form, int button) {
    // Releasing another button while the left one is held keeps the pressed hand.
    if (button == platform::LeftButton)
        Rest(program, form);
}

} // namespace PressCursor
