#include "engine/base/Clock.h"

#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::atomic<bool> virtualMode{false};
// Virtual time kept in nanoseconds: a 1/60 s step rounds up by a third of a nanosecond, so sixty
// frames are never short of a second and a day of frames is off by under two milliseconds.
constexpr int64_t kNanos = 1'000'000'000;
std::atomic<int64_t> virtualNanos{0};
}  // namespace

uint32_t Clock::now() {
    if (virtualMode)
        return static_cast<uint32_t>(virtualNanos.load() / kNanos);
    return static_cast<uint32_t>(std::time(nullptr));
}

std::tm Clock::localDate() {
    std::time_t t = static_cast<std::time_t>(now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Clock::useReal() {
    virtualMode = false;
}

void Clock::useVirtual(uint32_t startSeconds) {
    virtualNanos = static_cast<int64_t>(startSeconds) * kNanos;
    virtualMode = true;
}

bool Clock::isVirtual() {
    return virtualMode;
}

void Clock::advance(double seconds) {
    if (!virtualMode || seconds <= 0)
        return;
    virtualNanos += static_cast<int64_t>(std::llround(seconds * 1e9));
}

}  // namespace engine
