// The process's limits on POSIX.
#include "platform/process/ResourceLimits.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>

namespace platform {

namespace {

// Descriptors that can still be opened under the soft limit: those below it that are not open already.
rlim_t freeDescriptors(rlim_t limit) {
    rlim_t open = 0;
    for (rlim_t fd = 0; fd < limit; ++fd)
        open += ::fcntl(static_cast<int>(fd), F_GETFD) != -1;
    return limit - open;
}

// Raises the soft limit `resource` to `wanted`, or as near as the hard limit allows; returns the soft limit then.
rlim_t raisedSoftLimit(int resource, rlim_t wanted) {
    struct rlimit limit;
    if (::getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    const rlim_t reachable = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(limit.rlim_max, wanted);
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < reachable) {
        struct rlimit raised = {reachable, limit.rlim_max};
        if (::setrlimit(resource, &raised) == 0)
            return reachable;
    }
    return limit.rlim_cur;
}

} // namespace

std::string prepareForLimits() {
    // Past the size limit the kernel would end the process with SIGXFSZ in the middle of a write and leave a
    // partial file; ignored, the write fails and the file is removed like any other that could not be written.
    std::signal(SIGXFSZ, SIG_IGN);
    // Below this the toolkit waits without end for a thread of its own that could not start, before the program
    // can do anything of its own.
    const rlim_t memory = raisedSoftLimit(RLIMIT_AS, rlim_t(MemoryNeededMb) << 20);
    if (memory != RLIM_INFINITY && memory < rlim_t(MemoryNeededMb) << 20)
        return "kivora: too little memory allowed (ulimit -v " + std::to_string(memory >> 10) + "); the game needs " +
               std::to_string(MemoryNeededMb) + " MB.";
    // A limit this high leaves room whatever is open; only a low one is worth counting.
    constexpr rlim_t Plenty = 1024;
    const rlim_t files = raisedSoftLimit(RLIMIT_NOFILE, Plenty);
    if (files == RLIM_INFINITY || files >= Plenty || freeDescriptors(files) >= rlim_t(DescriptorsNeeded))
        return {};
    return "kivora: too few file descriptors (ulimit -n " + std::to_string(files) + "); the game needs " +
           std::to_string(DescriptorsNeeded) + " besides those already open.";
}

} // namespace platform
