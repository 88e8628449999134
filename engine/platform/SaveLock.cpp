/*
 * Takes a non-blocking flock on a file named after the save and keeps its descriptor in fd_ only
 * while the lock is held.
 */
#include "engine/platform/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

SaveLock::Result SaveLock::acquire(const std::string& savePath) {
    // flock belongs to the open file, so reopening the same save would otherwise collide with our
    // own lock.
    release();
    std::filesystem::path folder = std::filesystem::path(savePath).parent_path();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    std::string file = savePath + ".lock";
    // Without O_CLOEXEC an exec'd child would inherit the descriptor and keep the lock alive.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return Result::Held;
    }
    // Copied first because close may overwrite errno.
    int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (error == EWOULDBLOCK)
        return Result::HeldElsewhere;
    Log::write("settings: cannot lock " + file + " (" + std::strerror(error) +
               "); a second copy of the game would not be kept off this save");
    return Result::Unavailable;
}

void SaveLock::release() {
    if (fd_ < 0)
        return;
    flock(fd_, LOCK_UN);
    ::close(fd_);
    // Makes a repeated release, as from the destructor, do nothing.
    fd_ = -1;
}

}  // namespace engine
