#include "app/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/AppRuntime.h"
#include "app/ScreenshotFolder.h"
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

// The names the game knows its keys by; empty for a key it has no use for.
std::string keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_1:
        case SDLK_KP_1:
            return "1";
        case SDLK_2:
        case SDLK_KP_2:
            return "2";
        case SDLK_3:
        case SDLK_KP_3:
            return "3";
        case SDLK_4:
        case SDLK_KP_4:
            return "4";
        case SDLK_5:
        case SDLK_KP_5:
            return "5";
        default:
            return "";
    }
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
            handleKey(e.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                touches.touchBegan(kMouseTouch, toPoint(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_)
                touches.touchMoved(kMouseTouch, toPoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touches.touchEnded(kMouseTouch, toPoint(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEWHEEL: {
            int turns = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (turns != 0)
                runtime_.wheel(toPoint(e.wheel.mouseX, e.wheel.mouseY), static_cast<float>(turns));
            break;
        }
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;
        default:
            break;
    }
    return !engine::Director::shared().quitRequested();
}

void DesktopLoop::handleKey(const SDL_KeyboardEvent& key) {
    SDL_Keycode code = key.keysym.sym;
    bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDLK_F12) {
        screenshot();
        return;
    }
#ifdef __EMSCRIPTEN__
    // A page cannot quit, and its full screen is the browser's: its keys stay the browser's.
    return;
#endif
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        if (!key.repeat)
            toggleFullScreen();
        return;
    }
    // A held key asks once: a held Escape would open the quit question and close it again.
    std::string name = keyName(code);
    if (!name.empty() && !key.repeat && (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0)
        runtime_.key(name);
}

void DesktopLoop::handleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            runtime_.background();
            engine::Log::write(
                "window: minimised; the game is in the background, its sounds paused");
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // Restored from a maximised window is no return from the background. What was
            // resized meanwhile is laid out first.
            if (minimised_) {
#ifndef __EMSCRIPTEN__
                runtime_.followWindow();
#endif
                runtime_.foreground();
                engine::Log::write("window: shown again; the game is back from the background");
            }
            minimised_ = false;
            break;
#ifndef __EMSCRIPTEN__
        // The page lays out its canvas itself.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // While the window is dragged to a size only the last size is laid out.
            if (minimised_ || anotherResizeWaits())
                break;
            mouseDown_ = false;
            if (!runtime_.followWindow())
                engine::Log::once("window:follow", "window: cannot follow the window's new size");
            keepWindowBox();
            break;
#endif
        case SDL_WINDOWEVENT_MOVED:
            keepWindowBox();
            break;
        default:
            break;
    }
    // What the window showed may be gone (uncovered, shown again, resized).
    if (window.event != SDL_WINDOWEVENT_MOVED) {
        runtime_.renderer().drawNextInFull();
        engine::SceneChanges::note();
    }
}

bool DesktopLoop::anotherResizeWaits() {
    SDL_Event waiting[32];
    int count = SDL_PeepEvents(waiting, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i) {
        if (waiting[i].window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            return true;
    }
    return false;
}

engine::Vec2 DesktopLoop::toPoint(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(runtime_.renderer().window(), &w, &h);
    engine::Size pixels = runtime_.renderer().size();
    float sx = w > 0 ? pixels.width / static_cast<float>(w) : 1;
    float sy = h > 0 ? pixels.height / static_cast<float>(h) : 1;
    return {static_cast<float>(x) * sx, pixels.height - static_cast<float>(y) * sy};
}

void DesktopLoop::toggleFullScreen() {
    SDL_Window* window = runtime_.renderer().window();
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full)
        keepWindowBox();
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Log::write(std::string("window: cannot change full screen: ") + SDL_GetError());
        return;
    }
    // Back as the window it was, where no window manager puts it back.
    if (full && box_) {
        SDL_SetWindowSize(window, box_->w, box_->h);
        SDL_SetWindowPosition(window, box_->x, box_->y);
    }
}

// Only a window shown as a window: a full screen, maximised or minimised one is no place to
// open at.
void DesktopLoop::keepWindowBox() {
    SDL_Window* window = runtime_.renderer().window();
    Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    WindowPlace::Box box;
    SDL_GetWindowPosition(window, &box.x, &box.y);
    SDL_GetWindowSize(window, &box.w, &box.h);
    box_ = box;
    // A window manager frames a new window at the place it is given: the title bar's height
    // kept in the place would move the window down at every start.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0)
        top = left = 0;
    framed_ = WindowPlace::Box{box.x - left, box.y - top, box.w, box.h};
}

// A window sized on the command line is a one-off: the size kept stays the player's own.
void DesktopLoop::rememberWindow() {
    keepWindowBox();
    if (framed_ && !runtime_.options().sizeGiven)
        WindowPlace::write(runtime_.windowFile(), *framed_);
}

void DesktopLoop::screenshot() {
    std::string folder = ScreenshotFolder::choose(ScreenshotFolder::askXdg(), std::getenv("HOME"));
    std::string path = ScreenshotFolder::pathFor(folder, engine::Clock::now());
    if (runtime_.renderer().saveFrame(path))
        engine::Log::write("screenshot: " + path);
}

int DesktopLoop::run() {
    engine::MainQueue::shared().setWake(wakeUp);
    keepWindowBox();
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
    rememberWindow();
    double took = seconds() - began;
    engine::Log::write("window: " + std::to_string(director.framesDrawn()) + " frames drawn, " +
                       std::to_string(director.frameCount()) + " run, in " + std::to_string(took) +
                       " s");
    return 0;
}
