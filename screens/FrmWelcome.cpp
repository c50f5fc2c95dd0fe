// The Welcome screen.
#include "screens/FrmWelcome.h"

#include "shell/Program.h"

FrmWelcome::FrmWelcome(Program& program) : Form(program.runtime(), QStringLiteral("Kivora")), program_(program) {}

void FrmWelcome::onLoad() {
    program_.globals().WelcomeShown = true;
}

void FrmWelcome::onUnload() {
    program_.globals().WelcomeShown = false;
    program_.formUnloaded(*this);
}
