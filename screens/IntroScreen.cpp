// The shared behaviour of the intro and farewell screens.
#include "screens/IntroScreen.h"

#include "shell/PressCursor.h"
#include "shell/Program.h"

// Passes every press and release on to PressCursor, which does the left-button check; a derived
// screen that overrides either handler must call it to keep the cursor change.
IntroScreen::IntroScreen(Program& program) : Form(program.runtime(), QStringLiteral("Kivora")), program_(program) {
    setBackColor(Qt::white);
}

void IntroScreen::onMouseDown(const platform::MouseEvent& e) {
    PressCursor::OnPress(program_, *this, e.button);
}

void IntroScreen::onMouseUp(const platform::MouseEvent& e) {
    PressCursor::OnRelease(program_, *this, e.button);
}
