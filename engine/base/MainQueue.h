#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work other threads hand to the main thread (HTTP answers, host call-backs). The Director runs
// it at the start of every frame, in the order it was posted.
class MainQueue {
public:
    static MainQueue& shared();

    void post(std::function<void()> job);
    // Called (on the posting thread) after every post: the window's loop wakes up with it.
    void setWake(std::function<void()> wake);
    // Runs everything posted before the call; jobs posted while running wait for the next frame.
    void drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> jobs_;
    std::function<void()> wake_;
};

}  // namespace engine
