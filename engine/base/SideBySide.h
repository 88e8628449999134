#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs job(0) to job(count - 1) on the calling thread and, where there is more than one job,
// on up to three helper threads beside it (none in the browser), each taking the next job not
// yet taken; returns once every job has run.
void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace engine
