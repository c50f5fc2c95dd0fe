// The current user's own folders: the private runtime folder and the data folder.
#pragma once

#include <QString>

namespace platform {

// The user's private runtime folder ($XDG_RUNTIME_DIR) when it is the user's own, closed to others and writable;
// else a folder of our own in the temporary folder that only this user owns and can enter. Empty when neither can
// be had safely.
QString privateRuntimeFolder();

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share. Empty without a home folder.
QString userDataFolder();

// Creates `path` with any missing parents, each one it creates private to the user (mode 0700). True when `path`
// is a folder afterwards.
bool makePrivateFolder(const QString& path);

} // namespace platform
