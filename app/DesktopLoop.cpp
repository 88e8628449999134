#include "app/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/AppRuntime.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/base/SceneChanges.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace {
constexpr int kMouseTouch = 0;
// The longest the loop sleeps without a frame: the host's and the advertisements' answers tell
// no deadline of their own.
constexpr double kLongestWait = 0.1;

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Work posted from another thread wakes the loop at once.
void wakeUp() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

engine::Vec2 toPoint(AppRuntime& runtime, int x, int y) {
    return {static_cast<float>(x), runtime.options().size.height - static_cast<float>(y)};
}
}  // namespace

bool DesktopLoop::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!handle(e))
            return false;
    }
    return true;
}

bool DesktopLoop::waitEvents(double seconds) {
    SDL_Event e;
    // Rounded up: waking before the frame is due would spin.
    auto ms = static_cast<int>(std::ceil(seconds * 1000));
    if (SDL_WaitEventTimeout(&e, ms) && !handle(e))
        return false;
    return pumpEvents();
}

bool DesktopLoop::handle(const SDL_Event& e) {
    engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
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
            if (mouseDown_)
                touches.touchMoved(kMouseTouch, toPoint(runtime_, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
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
            // What the window showed may be gone (uncovered, shown again, resized).
            if (e.window.event != SDL_WINDOWEVENT_MOVED)
                engine::SceneChanges::note();
            break;
        default:
            break;
    }
    return true;
}

void DesktopLoop::screenshot() {
    std::string path = "tenkoro-" + std::to_string(engine::Clock::now()) + ".png";
    if (runtime_.renderer().saveFrame(path))
        engine::Log::write("screenshot: " + path);
}

int DesktopLoop::run() {
    engine::MainQueue::shared().setWake(wakeUp);
    engine::Director& director = engine::Director::shared();
    double began = seconds();
    double last = began;
    double due = last;
    // With TENKORO_FRAME_REPORT set, a log line every second tells the frames drawn in it
    // (scripts/window-speed.py reads them).
    bool report = std::getenv("TENKORO_FRAME_REPORT") != nullptr;
    double reported = began;
    unsigned long drawnBefore = 0;
    bool open = true;
    while (open) {
        if (report && seconds() - reported >= 1) {
            reported += 1;
            engine::Log::write("window: " + std::to_string(director.framesDrawn() - drawnBefore) +
                               " frames drawn in a second");
            drawnBefore = director.framesDrawn();
        }
        double interval = director.frameInterval();
        double idle = std::min(director.idleSeconds(), kLongestWait);
        double left = std::max(due, last + idle) - seconds();
        if (left > 0) {
            open = waitEvents(left);
            continue;  // what came in may have made a frame due
        }
        // Frames that cannot keep up still take the player's input (and a quit) between them.
        if (!pumpEvents())
            break;
        double now = seconds();
        double elapsed = now - last;
        last = now;
        // Frames keep to their interval on average; one that came late starts the count anew.
        due = now - due < interval ? due + interval : now + interval;
        // A long stall (a dragged window) counts as one frame, not a jump of the animations.
        runtime_.frame(elapsed > 0.25 ? interval : elapsed);
    }
    engine::MainQueue::shared().setWake(nullptr);
    double took = seconds() - began;
    engine::Log::write("window: " + std::to_string(director.framesDrawn()) + " frames drawn, " +
                       std::to_string(director.frameCount()) + " run, in " + std::to_string(took) +
                       " s");
    return 0;
}
