#pragma once

#include <sys/resource.h>

#include <csignal>

// The disk fills up under the running game: while one lives, no file of the process may be
// written, so the store's next commit fails as it does on a full disk, while every read still
// works. Space comes back when it goes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
};
