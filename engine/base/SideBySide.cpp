/*
 * Shares numbered jobs among the calling thread and its helpers through one atomic counter, so a
 * thread that finishes early takes more of them.
 */
#include "engine/base/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& job) {
#ifdef __EMSCRIPTEN__
    constexpr std::size_t kHelpers = 0;
#else
    constexpr std::size_t kHelpers = 3;
#endif
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> helpers;
    // The caller works too, so 3 jobs start two helpers; testing for 0 first keeps count - 1 from
    // wrapping round.
    std::size_t helping = std::min(kHelpers, count > 0 ? count - 1 : 0);
    for (std::size_t i = 0; i < helping; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

}  // namespace engine
