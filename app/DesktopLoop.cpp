/*
 * Turns window events into the game's touches and runs frames at the Director's pace until the
 * player quits. run() calls pumpEvents() on each turn, also while it waits for the next frame, so
 * input is dispatched before the frame that is to see it. The left button plays a single finger,
 * and mouseDown_ carries its state from one event to the next.
 */
#include "app/DesktopLoop.h"

#include <SDL.h>

#include "app/AppRuntime.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace {
constexpr int kMouseTouch = 0;

// SDL counts y downwards from the top and the engine upwards from the bottom, so y is flipped: in
// a window 800 high, a click at 100 becomes 700.
engine::Vec2 toPoint(AppRuntime& runtime, int x, int y) {
    return {static_cast<float>(x), runtime.options().size.height - static_cast<float>(y)};
}
}  // namespace

bool DesktopLoop::pumpEvents() {
    engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE)
                    return false;
                if (e.key.keysym.sym == SDLK_F12)
                    screenshot();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = true;
                    touches.touchBegan(kMouseTouch, toPoint(runtime_, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Movement with the button up is dropped, since a finger that is not down cannot
                // move.
                if (mouseDown_)
                    touches.touchMoved(kMouseTouch, toPoint(runtime_, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // The flag is checked as well, so a release without a press seen before it does
                // not end a touch that was not begun.
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    touches.touchEnded(kMouseTouch, toPoint(runtime_, e.button.x, e.button.y));
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    runtime_.background();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    runtime_.foreground();
                break;
            default:
                break;
        }
    }
    return true;
}

void DesktopLoop::screenshot() {
    std::string path = "tenkoro-" + std::to_string(engine::Clock::now()) + ".png";
    if (runtime_.renderer().saveFrame(path))
        engine::Log::write("screenshot: " + path);
}

int DesktopLoop::run() {
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (pumpEvents()) {
        // Read anew on each turn, so a change of the frame interval takes effect at once.
        double interval = engine::Director::shared().frameInterval();
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / static_cast<double>(frequency);
        // Too early for a frame: sleep for the rest and look at the events again. With an interval
        // of 1/60 s and 10 ms gone, the sleep is 6 ms, the fraction being cut off. last stays as
        // it is, so the elapsed time keeps growing.
        if (elapsed < interval) {
            SDL_Delay(static_cast<Uint32>((interval - elapsed) * 1000));
            continue;
        }
        last = now;
        // A long stall (a dragged window) counts as one frame, not a jump of the animations.
        runtime_.frame(elapsed > 0.25 ? interval : elapsed);
    }
    return 0;
}
