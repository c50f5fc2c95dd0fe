// The hidden form FrmTip.
#include "shell/FrmTip.h"

#include "shell/ModRunMain.h"
#include "shell/ModSetDisp.h"
#include "shell/Program.h"

#include <optional>

namespace {

// Shows the logo screen at load, raises the flagged screen on the activation key and ends the
// program at unload. A Timer1 tick goes through EndProc to onUnload, which restores the display
// size before calling exit. TipLoaded is true between load and unload, and ModRunMain::Main
// forwards a later start's code only while it is.
std::optional<Screen> shownScreen(const Globals& g) {
    // If two flags are set at once, the earlier test wins: with ByeShown and MainShown both true,
    // Bye is raised.
    if (g.LogoShown)
        return Screen::Logo;
    if (g.WelcomeShown)
        return Screen::Welcome;
    if (g.ByeShown)
        return Screen::Bye;
    if (g.MainShown)
        return Screen::Main;
    return std::nullopt;
}

} // namespace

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
    program_.show(Screen::Logo);
    program_.globals().TipLoaded = true;
}

void FrmTip::onKeyDown(int keyCode, int) {
    if (keyCode != ModRunMain::ActivationCode)
        return;
    const std::optional<Screen> shown = shownScreen(program_.globals());
    if (!shown)
        return;
    platform::Form& screen = program_.screen(*shown);
    screen.setWindowState(platform::WindowState::Maximized);
    screen.activate();
    // Made topmost and then not: raised above every window once without staying on top.
    ModRunMain::SetTopMost(1, screen);
    ModRunMain::SetTopMost(0, screen);
}

void FrmTip::onUnload() {
    Globals& g = program_.globals();
    g.TipLoaded = false;
    // A start at 1920 x 1080 is switched back here; a start at 1024 x 768 was never switched.
    if (g.OrigScreenWidth != 1024 || g.OrigScreenHeight != 768)
        ModSetDisp::SetDisplayMode(program_, g.OrigScreenWidth, g.OrigScreenHeight, 0, 75);
    program_.formUnloaded(*this);
    program_.exit(0);
}
