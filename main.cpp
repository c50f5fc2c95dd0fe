// Kivora's entry point: the real services, then the start-up, then the event loop until the program ends.
#include "platform/clock/ClockRandom.h"
#include "platform/clock/RealScheduler.h"
#include "platform/files/PlayerFiles.h"
#include "platform/forms/Runtime.h"
#include "platform/process/CommandLine.h"
#include "platform/process/EndSignals.h"
#include "platform/process/ResourceLimits.h"
#include "platform/process/SingleInstance.h"
#include "platform/screen/QtDialogs.h"
#include "platform/screen/QtFormHost.h"
#include "platform/screen/QtSession.h"
#include "platform/services/Display.h"
#include "program/ScreenForms.h"
#include "shell/ModRunMain.h"
#include "shell/Program.h"

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    // Read before anything opens a window or looks for a display.
    const platform::CommandLine line = platform::readCommandLine({argv + std::min(argc, 1), argv + argc});
    if (line.action != platform::CommandLine::Action::Play) {
        std::fputs(line.text.c_str(), line.action == platform::CommandLine::Action::Refuse ? stderr : stdout);
        return line.exitCode;
    }
    const std::string refused = platform::prepareForLimits();
    if (!refused.empty()) {
        std::fprintf(stderr, "%s\n", refused.c_str());
        return 1;
    }
    // Before the toolkit takes the startup id out of the environment.
    const platform::Activation launch = platform::launchActivation(ModRunMain::ActivationCode);
    platform::QtSession session(argc, argv, QStringLiteral(KIVORA_APP_ID));
    if (!session.ready())
        return 1;
    platform::RealScheduler scheduler;
    platform::FixedDisplay display(session.desktopSize());
    platform::QtFormHost host(display);
    platform::QtDialogs dialogs;
    platform::ClockRandom random;
    auto sound = session.makeSound();
    platform::Runtime runtime{scheduler, host, display, dialogs, random, *sound};

    const platform::Installation installation{QStringLiteral(KIVORA_INSTALLED_FOLDER),
                                              QStringLiteral(KIVORA_INSTALLED_DATA_FOLDER)};
    Program program(runtime, platform::playerFilesFor(session.applicationFolder(), installation), screenForms());
    program.onExit = [&session](int code) { session.quit(code); };
    platform::SingleInstance instance(QStringLiteral("Marvolt_PrevInstance_Window"));
    // Asked to end (a logout, Ctrl+C): at once and without the farewell, leaving what the exit button leaves. A
    // running game ends without a result; a save finished before the loop could notice the signal.
    const platform::EndSignals endSignals([&](int) {
        ModRunMain::DeleteMediaFilesUsed(program);
        instance.release();
        session.endNow(0);
    });
    const auto claim = [&](int code, std::function<void(int)> onActivate) {
        platform::Activation mine = launch;
        mine.code = code;
        return instance.claim(mine, [&host, onActivate](const platform::Activation& later) {
            host.handOver(later.activationToken, later.startupId, [&] { onActivate(later.code); });
        });
    };
    if (!ModRunMain::Main(program, claim))
        return program.exitCode();
    return session.exec();
}
