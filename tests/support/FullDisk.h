// Makes the disk look full to this process while in scope, also when the tests run as root.
#pragma once

#include <csignal>
#include <sys/resource.h>

// A file cannot grow past the process's file size limit: a write beyond it fails (EFBIG) the way a write to a full
// disk fails (ENOSPC). The signal that would end the process instead is ignored meanwhile.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytesLeft;
        holds_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // False when the limit could not be set, so a test knows its premise failed.
    bool holds() const { return holds_; }

private:
    void (*oldHandler_)(int);
    rlimit saved_{};
    bool holds_ = false;
};
