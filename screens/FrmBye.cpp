// The Bye screen.
#include "screens/FrmBye.h"

#include "shell/Program.h"

FrmBye::FrmBye(Program& program) : Form(program.runtime(), QStringLiteral("Kivora")), program_(program) {}

void FrmBye::onLoad() {
    program_.globals().ByeShown = true;
}

void FrmBye::onUnload() {
    program_.globals().ByeShown = false;
    program_.formUnloaded(*this);
}
