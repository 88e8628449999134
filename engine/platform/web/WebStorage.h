#pragma once

namespace engine {

// The browser keeps files only in IndexedDB. The save folder is mounted from it before the game
// starts (the page's start-up script does that), and everything written in a frame is sent to
// IndexedDB together at the end of the frame. While one sync runs, later writes wait for the
// next. The page reads how far the saves are durable from Module.tenkoroSaves.
class WebStorage {
public:
    // After the frame: starts a sync when anything under the save folder changed. True when a
    // sync failed since the last frame: what was saved then is not kept by the browser.
    static bool endFrame();
};

}  // namespace engine
