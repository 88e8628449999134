#pragma once

#include <string>

#include "engine/base/Geometry.h"

// The application object: the engine calls it when the app has launched, each time it goes to
// the background and each time it comes back. It keeps no state of its own.
class AppDelegate {
public:
    // Sets up the display and the advertising spots, writes the defaults a new game needs, loads
    // the game data and the sounds and runs the root scene. Always true.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // The tab on screen (0 to 4; -1 before the root scene runs), and going back to it in a game
    // launched again (a window laid out anew), unless the first run still leads the way.
    int currentTab() const;
    void returnToTab(int tab);
    // A key by name ("Escape", "Return", "1" to "5"); false when it meant nothing on this screen.
    bool keyPressed(const std::string& key);
    // The mouse wheel turned at a window point (turns > 0 away from the player).
    bool wheelTurned(engine::Vec2 world, float turns);

private:
    static void writeDefaults();
};
