// Plays a sound movie once from its start: the screen's clicks, tips and refusals.
#pragma once

#include "platform/forms/MoviePlayer.h"

inline void playOnce(platform::MoviePlayer& player, const QString& path) {
    player.setMovie(path);
    player.setLoop(false);
    player.play();
}
