#include "app/web/WebLoop.h"

#include <SDL.h>
#include <emscripten.h>

#include "app/AppRuntime.h"
#include "app/DesktopLoop.h"
#include "engine/core/Director.h"
#include "engine/platform/web/WebStorage.h"
#include "src/core/VeskUtil.h"

namespace {
// A frame may come a little early on a display just above the Director's rate.
constexpr double kEarly = 0.002;
}  // namespace

void WebLoop::run() {
    last_ = emscripten_get_now() / 1000.0;
    emscripten_set_visibilitychange_callback(this, false, &WebLoop::shown);
    SDL_AddEventWatch(&WebLoop::pressed, nullptr);
    emscripten_set_main_loop_arg(&WebLoop::turn, this, 0, 1);
    __builtin_unreachable();
}

void WebLoop::turn(void* loop) {
    static_cast<WebLoop*>(loop)->turn();
}

// The page counts the presses the game is given (a test sees that a tap is one press).
int WebLoop::pressed(void*, SDL_Event* event) {
    if (event->type == SDL_MOUSEBUTTONDOWN && event->button.button == SDL_BUTTON_LEFT)
        EM_ASM({ Module.tenkoroPresses = (Module.tenkoroPresses || 0) + 1; });
    return 0;
}

EM_BOOL WebLoop::shown(int, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    static_cast<WebLoop*>(loop)->shown(!event->hidden);
    return EM_FALSE;
}

void WebLoop::shown(bool visible) {
    if (visible == !away_)
        return;
    away_ = !visible;
    if (away_) {
        runtime_.background();
        // The page may be gone before its next frame: what the game saved going away goes now.
        keepSaves();
    } else {
        runtime_.foreground();
    }
}

void WebLoop::keepSaves() {
    if (engine::WebStorage::endFrame())
        VeskUtil::tellSaveFailure();
}

void WebLoop::turn() {
    static DesktopLoop events(runtime_);
    events.pumpEvents();
    double interval = engine::Director::shared().frameInterval();
    double now = emscripten_get_now() / 1000.0;
    double elapsed = now - last_;
    if (elapsed + kEarly < interval)
        return;
    last_ = now;
    // A hidden tab gets no frames; coming back counts as one frame, not a jump.
    runtime_.frame(elapsed > 0.25 ? interval : elapsed);
    keepSaves();
    // The page keeps the frame's cost for the benchmark, marks its first frame and whether the
    // game plays (it does not in the background).
    double millis = emscripten_get_now() - now * 1000.0;
    EM_ASM({ Module.tenkoroFrameDone($0, $1); }, millis, engine::Director::shared().isAnimating());
}
