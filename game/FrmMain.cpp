// The trading screen.
#include "game/FrmMain.h"

#include "shell/Program.h"

// Keeps the shared MainShown flag in step with the form's loading and unloading, and reports the
// unload to Program.
FrmMain::FrmMain(Program& program) : Form(program.runtime(), QStringLiteral("Kivora")), program_(program) {}

void FrmMain::onLoad() {
    program_.globals().MainShown = true;
}

void FrmMain::onUnload() {
    program_.globals().MainShown = false;
    program_.formUnloaded(*this);
}
