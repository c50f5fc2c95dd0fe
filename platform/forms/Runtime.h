// The services a form needs, bundled: time, windows, display, dialogs, randomness and sound.
#pragma once

namespace platform {

class Scheduler;
class FormHost;
class Display;
class Dialogs;
class RandomSource;
class SoundOutput;

struct Runtime {
    Scheduler& scheduler;
    FormHost& host;
    Display& display;
    Dialogs& dialogs;
    RandomSource& random;
    SoundOutput& sound;
};

} // namespace platform
