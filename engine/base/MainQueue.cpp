/*
 * Collects jobs under a mutex and runs them on the thread that calls drain.
 */
#include "engine/base/MainQueue.h"

namespace engine {

MainQueue& MainQueue::shared() {
    static MainQueue q;
    return q;
}

void MainQueue::post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> now;
    {
        // Jobs run after the lock is released, so a job can call post without a deadlock.
        std::lock_guard lock(mutex_);
        now.swap(jobs_);
    }
    for (auto& job : now)
        job();
}

std::size_t MainQueue::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

}  // namespace engine
