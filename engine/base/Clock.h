#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// Every wall-clock read of the game goes through here. The desktop runs on the real clock; the
// headless driver switches to a virtual clock that moves only when it runs frames.
class Clock {
public:
    // Seconds since the Unix epoch, as the game stores them.
    static uint32_t now();
    // The local calendar date and time of now().
    static std::tm localDate();

    static void useReal();
    static void useVirtual(uint32_t startSeconds);
    static bool isVirtual();
    // Moves the virtual clock on; does nothing on the real clock.
    static void advance(double seconds);
};

}  // namespace engine
