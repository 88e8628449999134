#include "engine/base/MainQueue.h"

namespace engine {

// Never destroyed: work may still be posted or drained from exit handlers that run after
// statics made later than them are gone.
MainQueue& MainQueue::shared() {
    static MainQueue* q = new MainQueue;
    return *q;
}

void MainQueue::post(std::function<void()> job) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        wake = wake_;
    }
    if (wake)
        wake();
}

void MainQueue::setWake(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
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
