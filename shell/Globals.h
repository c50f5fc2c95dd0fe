// The program-wide variables of the shell, in one object that tests create fresh.
#pragma once

#include <QString>

namespace platform {
class MoviePlayer;
}

struct Globals {
    // Folder the movie files are written to, always ending in "/": the program's own folder, or the user's private
    // runtime folder for an installed program.
    QString AppPath;
    // Desktop size in pixels when the program started.
    long OrigScreenWidth = 0;
    long OrigScreenHeight = 0;
    bool TipLoaded = false;
    // Each screen's flag is true from its Load to its Unload, so a second start can raise the right screen.
    bool LogoShown = false;
    bool WelcomeShown = false;
    bool MainShown = false;
    bool ByeShown = false;
    // The movie player the right-button shield was last put on, and the one it is on now.
    const platform::MoviePlayer* ShieldedWnd = nullptr;
    const platform::MoviePlayer* ShieldInPlace = nullptr;
};
