// Services for tests: virtual time, no windows, a desktop of a given size, scripted dialogs and draws, no sound.
#pragma once

#include "platform/clock/RandomSource.h"
#include "platform/clock/Scheduler.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/Runtime.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Display.h"
#include "platform/services/Sound.h"

struct TestRuntime {
    explicit TestRuntime(QSize desktop = {1024, 768}) : display(desktop) {}

    platform::VirtualScheduler scheduler;
    platform::NullFormHost host;
    platform::FixedDisplay display;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedRandom random;
    platform::NullSound sound;
    platform::Runtime runtime{scheduler, host, display, dialogs, random, sound};
};
