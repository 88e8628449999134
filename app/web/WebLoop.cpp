#include "app/web/WebLoop.h"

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
    emscripten_set_main_loop_arg(&WebLoop::turn, this, 0, 1);
    __builtin_unreachable();
}

void WebLoop::turn(void* loop) {
    static_cast<WebLoop*>(loop)->turn();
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
    if (engine::WebStorage::endFrame())
        VeskUtil::tellSaveFailure();
    // The page keeps the frame's cost for the benchmark and marks its first frame.
    double millis = emscripten_get_now() - now * 1000.0;
    EM_ASM({ Module.tenkoroFrameDone($0); }, millis);
}
