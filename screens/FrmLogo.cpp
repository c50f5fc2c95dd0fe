// The Logo screen.
#include "screens/FrmLogo.h"

#include "shell/Program.h"

FrmLogo::FrmLogo(Program& program) : Form(program.runtime(), QStringLiteral("Kivora")), program_(program) {}

void FrmLogo::onLoad() {
    program_.globals().LogoShown = true;
}

void FrmLogo::onUnload() {
    program_.globals().LogoShown = false;
    program_.formUnloaded(*this);
}
