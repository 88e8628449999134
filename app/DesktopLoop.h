#pragma once

#include <SDL.h>

class AppRuntime;

// The window's loop: the mouse is the finger, frames are paced at the Director's interval,
// closing the window (or Escape) quits, F12 saves the window as a PNG in the working folder.
// Minimising sends the game to the background. Between frames it waits for events; a frame is
// run only when one has something to do (a change to draw, an action, an update every frame, a
// timer due), and drawn only when what it shows changed, so an idle screen sleeps.
class DesktopLoop {
public:
    explicit DesktopLoop(AppRuntime& runtime) : runtime_(runtime) {}
    int run();
    // Handles pending window events; false once the player asked to quit. The page's loop uses
    // it for its own input.
    bool pumpEvents();

private:
    // Handles one event; false when it asks to quit.
    bool handle(const SDL_Event& e);
    // Waits up to seconds for an event, then handles every pending one; false on quit.
    bool waitEvents(double seconds);
    void screenshot();
    AppRuntime& runtime_;
    bool mouseDown_ = false;
};
