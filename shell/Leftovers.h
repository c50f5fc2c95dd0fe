// What a copy of the game killed at a bad moment leaves behind: a temporary rank file, movie files.
#pragma once

#include "platform/files/FolderSession.h"
#include "platform/files/PlayerFiles.h"

// Removes the movie files in the media folder when `session` tells that no other copy plays there, and the
// temporary files of a save beside rank.dat when no save is under way.
void RemoveLeftovers(const platform::PlayerFiles& files, const platform::FolderSession& session);
