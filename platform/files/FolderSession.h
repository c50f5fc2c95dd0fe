// A mark a running copy of the game keeps on the folder of its movie files, so that a copy starting there can tell
// whether the files it finds belong to a copy at play or were left by one that was killed.
#pragma once

#include "platform/files/FileDescriptor.h"

#include <QString>

namespace platform {

class FolderSession {
public:
    // Marks `folder` for as long as this object lives (and no longer than the process).
    explicit FolderSession(const QString& folder);
    // True when the mark is held and no other process marks the folder: whatever a copy left there is nobody's
    // now. False also when it cannot be told.
    bool alone() const;

private:
    FileDescriptor folder_;
    bool marked_ = false;
};

} // namespace platform
