#pragma once

#include <emscripten/html5.h>

union SDL_Event;

class AppRuntime;

// The page's loop: the browser calls one turn per animation frame. Input comes as on the
// desktop (the mouse and the finger are one touch), a frame runs when one is due at the
// Director's interval, and what the frame saved is then sent to the browser's storage. A page
// hidden (another app, another tab) sends the game to the background as a phone does, and
// showing it again brings the game back, with what happened while it was away.
class WebLoop {
public:
    explicit WebLoop(AppRuntime& runtime) : runtime_(runtime) {}
    // Hands the loop to the browser; never returns.
    [[noreturn]] void run();

private:
    static void turn(void* loop);
    static EM_BOOL shown(int type, const EmscriptenVisibilityChangeEvent* event, void* loop);
    static int pressed(void* unused, SDL_Event* event);
    void turn();
    void shown(bool visible);
    // Sends what was saved to the browser's storage; tells the player when it refused.
    void keepSaves();
    AppRuntime& runtime_;
    double last_ = 0;
    bool away_ = false;
};
