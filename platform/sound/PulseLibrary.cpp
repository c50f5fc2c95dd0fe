// Resolves every function the sound output calls, or none.
#include "platform/sound/PulseLibrary.h"

#include <QLibrary>

namespace platform {

const PulseLibrary* pulseLibrary() {
    // Runs once even if two threads call together, the later one waiting; a failure is kept too,
    // so null stays null until the program ends.
    static const PulseLibrary* const library = []() -> const PulseLibrary* {
        // The version number makes this libpulse.so.0 on Linux, not the unversioned development
        // name.
        static QLibrary file(QStringLiteral("pulse"), 0);
        if (!file.load())
            return nullptr;
        static PulseLibrary l;
        bool complete = true;
#define KIVORA_PULSE_RESOLVE(name)                                                                                     \
    l.name = reinterpret_cast<decltype(&::name)>(file.resolve(#name));                                                 \
    complete = complete && l.name;
        KIVORA_PULSE_FUNCTIONS(KIVORA_PULSE_RESOLVE)
#undef KIVORA_PULSE_RESOLVE
        return complete ? &l : nullptr;
    }();
    return library;
}

} // namespace platform
