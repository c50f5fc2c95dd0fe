// flock on the folder itself: no lock file is left in the game's folder, and the lock goes with the process.
#include "platform/files/FolderLock.h"

#include "platform/files/FilePaths.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>

namespace platform {

namespace {

constexpr int Attempts = 100;
constexpr std::int32_t PauseNanoseconds = 10'000'000;

} // namespace

FolderLock::FolderLock(const QString& folder)
    : folder_(::open(pathBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_.valid())
        return;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (::flock(folder_.fd(), LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        const timespec pause{0, PauseNanoseconds};
        ::nanosleep(&pause, nullptr);
    }
}

} // namespace platform
