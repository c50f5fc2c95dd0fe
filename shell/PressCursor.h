// The cursor rule of every screen: the pressed hand while the left button is held, the pointing hand otherwise.
#pragma once

class Program;
namespace platform {
class Form;
}

namespace PressCursor {

// Sets the form's custom cursor picture.
void Rest(Program& program, platform::Form& form);
void Pressed(Program& program, platform::Form& form);
// A press or release of `button`: only the left button changes the cursor.
void OnPress(Program& program, platform::Form& form, int button);
void OnRelease(Program& program, platform::Form& form, int button);

} // namespace PressCursor
