// Services for tests: virtual time, no windows, a desktop of a given size, scripted dialogs and draws, no sound.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/FormHost.h"
#include "platform/RandomSource.h"
#include "platform/Runtime.h"
#include "platform/Scheduler.h"
#include "platform/Sound.h"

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
