// A shared record lock on the folder's first byte, on the open folder itself: the kernel drops it with the last
// descriptor, however the process ends, it leaves no file in the folder, and it is independent of the folder lock
// (flock) that saves take turns by.
#include "platform/files/FolderSession.h"

#include "platform/files/FilePaths.h"

#include <fcntl.h>

namespace platform {

namespace {

flock markOfType(short type) {
    flock mark{};
    mark.l_type = type;
    mark.l_whence = SEEK_SET;
    mark.l_start = 0;
    mark.l_len = 1;
    return mark;
}

} // namespace

FolderSession::FolderSession(const QString& folder)
    : folder_(::open(pathBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    flock mark = markOfType(F_RDLCK);
    marked_ = folder_.valid() && ::fcntl(folder_.fd(), F_OFD_SETLK, &mark) == 0;
}

bool FolderSession::alone() const {
    // A lock of one's own never conflicts; an exclusive lock would conflict with any other copy's shared one.
    flock probe = markOfType(F_WRLCK);
    return marked_ && ::fcntl(folder_.fd(), F_OFD_GETLK, &probe) == 0 && probe.l_type == F_UNLCK;
}

} // namespace platform
