#pragma once

#include <SDL.h>

#include <optional>

#include "app/WindowPlace.h"
#include "engine/base/Geometry.h"

class AppRuntime;

// The window's loop: the mouse is the finger and its wheel scrolls lists, frames are paced at
// the Director's interval. Escape, Enter and 1 to 5 go to the game; F11 or Alt+Enter puts the
// window full screen and back; F12 saves the window as a PNG in the player's pictures folder.
// Closing the window quits, as does a yes to the game's quit question. A resized window lays
// the game out anew on its pixels; minimising sends the game to the background. Between frames
// it waits for events; a frame is run only when one has something to do (a change to draw, an
// action, an update every frame, a timer due), and drawn only when what it shows changed, so an
// idle screen sleeps. At the end the window's size and place are kept for the next start.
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
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window);
    static bool anotherResizeWaits();
    // Waits up to seconds for an event, then handles every pending one; false on quit.
    bool waitEvents(double seconds);
    // A window point (y down, screen points) as a point of the game (y up, pixels).
    engine::Vec2 toPoint(int x, int y) const;
    void toggleFullScreen();
    void keepWindowBox();
    void rememberWindow();
    void screenshot();
    AppRuntime& runtime_;
    bool mouseDown_ = false;
    bool minimised_ = false;
    // The window's box shown as a window (out of full screen, not maximised), and the same box
    // with its frame's top-left corner as the place: a window opened there is framed there
    // again, its drawing area where it was.
    std::optional<WindowPlace::Box> box_;
    std::optional<WindowPlace::Box> framed_;
};
