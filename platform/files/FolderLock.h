// An exclusive lock on a folder among cooperating processes, so that their read-change-write cycles on the files in
// it take turns.
#pragma once

#include "platform/files/FileDescriptor.h"

#include <QString>

namespace platform {

class FolderLock {
public:
    // Waits about a second at most: a holder that keeps the lock longer is not one of ours at work, and a player
    // must never wait on it. held() then tells that the lock was not had.
    explicit FolderLock(const QString& folder);
    bool held() const { return held_; }

private:
    FileDescriptor folder_;
    bool held_ = false;
};

} // namespace platform
