/*
 * Tells the time from the system or from a counter that useVirtual sets and advance moves;
 * localDate builds on now and so follows the same mode.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::atomic<bool> virtualMode{false};
// Virtual time kept in microseconds so that 1/60 s steps add up without drift.
std::atomic<int64_t> virtualMicros{0};
}  // namespace

uint32_t Clock::now() {
    // The division drops the fraction: 1,999,999 microseconds read as 1 second.
    if (virtualMode)
        return static_cast<uint32_t>(virtualMicros.load() / 1000000);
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
    // Widened first, as 32 bits would overflow beyond 4294 seconds. The counter is set before the
    // mode so that a reader seeing the switch gets the new start.
    virtualMicros = static_cast<int64_t>(startSeconds) * 1000000;
    virtualMode = true;
}

bool Clock::isVirtual() {
    return virtualMode;
}

void Clock::advance(double seconds) {
    if (!virtualMode || seconds <= 0)
        return;
    virtualMicros += static_cast<int64_t>(std::llround(seconds * 1e6));
}

}  // namespace engine
