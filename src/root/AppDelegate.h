#pragma once

// The application object: the engine calls it when the app has launched, each time it goes to
// the background and each time it comes back. It keeps no state of its own.
class AppDelegate {
public:
    // Sets up the display and the advertising spots, writes the defaults a new game needs, loads
    // the game data and the sounds and runs the root scene. Always true.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    static void writeDefaults();
};
