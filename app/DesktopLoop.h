#pragma once

class AppRuntime;

// The window's loop: the mouse is the finger, frames are paced at the Director's interval,
// closing the window (or Escape) quits, F12 saves the window as a PNG in the working folder.
// Minimising sends the game to the background.
class DesktopLoop {
public:
    explicit DesktopLoop(AppRuntime& runtime) : runtime_(runtime) {}
    int run();
    // Handles pending window events; false once the player asked to quit. The page's loop uses
    // it for its own input.
    bool pumpEvents();

private:
    void screenshot();
    AppRuntime& runtime_;
    bool mouseDown_ = false;
};
