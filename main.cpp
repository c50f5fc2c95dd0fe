// Kivora's entry point: the real services, then the start-up, then the event loop until the program ends.
#include "platform/ClockRandom.h"
#include "platform/Display.h"
#include "platform/QtDialogs.h"
#include "platform/QtFormHost.h"
#include "platform/QtSession.h"
#include "platform/RealScheduler.h"
#include "platform/Runtime.h"
#include "platform/SingleInstance.h"
#include "program/ScreenForms.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"

int main(int argc, char** argv) {
    platform::QtSession session(argc, argv);
    if (!session.ready())
        return 1;
    platform::RealScheduler scheduler;
    platform::FixedDisplay display(session.desktopSize());
    platform::QtFormHost host(display);
    platform::QtDialogs dialogs;
    platform::ClockRandom random;
    auto sound = session.makeSound();
    platform::Runtime runtime{scheduler, host, display, dialogs, random, *sound};

    Program program(runtime, session.applicationFolder(), screenForms());
    program.onExit = [&session](int code) { session.quit(code); };
    platform::SingleInstance instance(QStringLiteral("Marvolt_PrevInstance_Window"));
    const auto claim = [&instance](int code, std::function<void(int)> onActivate) {
        return instance.claim(code, std::move(onActivate));
    };
    if (!ModRunMain::Main(program, claim))
        return program.exitCode();
    return session.exec();
}
