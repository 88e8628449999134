#pragma once

class AppRuntime;

// The page's loop: the browser calls one turn per animation frame. Input comes as on the
// desktop (the mouse and the finger are one touch), a frame runs when one is due at the
// Director's interval, and what the frame saved is then sent to the browser's storage.
class WebLoop {
public:
    explicit WebLoop(AppRuntime& runtime) : runtime_(runtime) {}
    // Hands the loop to the browser; never returns.
    [[noreturn]] void run();

private:
    static void turn(void* loop);
    void turn();
    AppRuntime& runtime_;
    double last_ = 0;
};
