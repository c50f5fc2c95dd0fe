// The hidden form FrmTip.
#include "shell/FrmTip.h"

#include "mainscreen/FrmMain.h"
#include "screens/FrmBye.h"
#include "screens/FrmLogo.h"
#include "screens/FrmWelcome.h"
#include "shell/ModRunMain.h"
#include "shell/ModSetDisp.h"
#include "shell/Program.h"

FrmTip::FrmTip(Program& program)
    : Form(program.runtime(), QStringLiteral("Marvolt_PrevInstance_Window")), Timer1(*this, 1), program_(program) {
    Timer1.setHandler([this] {
        Timer1.setEnabled(false);
        EndProc();
    });
}

void FrmTip::EndProc() {
    unload();
}

void FrmTip::onLoad() {
    program_.pictures();
    program_.frmLogo().show();
    program_.globals().TipLoaded = true;
}

void FrmTip::onKeyDown(int keyCode, int) {
    if (keyCode != ModRunMain::ActivationCode)
        return;
    Globals& g = program_.globals();
    platform::Form* screen = g.LogoShown      ? static_cast<platform::Form*>(&program_.frmLogo())
                             : g.WelcomeShown ? static_cast<platform::Form*>(&program_.frmWelcome())
                             : g.ByeShown     ? static_cast<platform::Form*>(&program_.frmBye())
                             : g.MainShown    ? static_cast<platform::Form*>(&program_.frmMain())
                                              : nullptr;
    if (!screen)
        return;
    screen->setWindowState(platform::WindowState::Maximized);
    screen->activate();
    // Made topmost and then not: raised above every window once without staying on top.
    ModRunMain::SetTopMost(1, *screen);
    ModRunMain::SetTopMost(0, *screen);
}

void FrmTip::onUnload() {
    Globals& g = program_.globals();
    g.TipLoaded = false;
    if (g.OrigScreenWidth != 1024 || g.OrigScreenHeight != 768)
        ModSetDisp::SetDisplayMode(program_, g.OrigScreenWidth, g.OrigScreenHeight, 0, 75);
    program_.formUnloaded(*this);
    program_.exit(0);
}
