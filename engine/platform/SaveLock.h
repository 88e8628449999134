#pragma once

#include <string>

namespace engine {

// Keeps a second copy of the game off a saved game that one copy is playing on: an advisory lock
// on a file beside the save ("settings.sqlite.lock"), held until release or the end of the
// process (a copy that is killed lets go of it with its last breath). The lock file itself holds
// nothing and is left in place.
class SaveLock {
public:
    enum class Result { Held, HeldElsewhere, Unavailable };

    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() { release(); }

    // Takes the lock of the save at savePath, making its folder. HeldElsewhere when another
    // process holds it; Unavailable (with a log line) when the lock file cannot be made or
    // locked at all, which leaves the save to its own checks.
    Result acquire(const std::string& savePath);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
