#pragma once

#include <functional>

namespace engine {

// The whole runtime put back as a fresh process would find it, keeping what lives outside it
// (the settings store, the clock, the renderer, the host). The app's restart and every test
// fixture use this one call, so a new shared object cannot be forgotten in one of them.
class Runtime {
public:
    // Ends the running scene, empties the scheduler, the actions, the touch handlers, the
    // main-thread queue and the texture cache, then runs the reset hooks (newest first) and
    // forgets them.
    static void reset();
    // A shared object made after the last reset registers how to drop itself at the next one.
    static void atReset(std::function<void()> hook);
};

}  // namespace engine
