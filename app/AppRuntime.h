#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/TemporarySave.h"
#include "app/WindowPlace.h"
#include "app/host/DesktopHost.h"
#include "engine/platform/SaveLock.h"
#include "engine/render/Renderer.h"
#include "src/root/AppDelegate.h"

// What the two ways of running share: assets, the store, the renderer, the Director, and the
// game itself (launched, sent to the background and back, restarted).
class AppRuntime {
public:
    explicit AppRuntime(Options options) : options_(std::move(options)) {}
    ~AppRuntime();

    // Sets everything up; false (with a message on stderr) when it cannot run at all.
    bool start();
    void launch();
    void background();
    void foreground();
    // The player's keys and mouse wheel, passed to the game (false when they meant nothing).
    bool key(const std::string& name);
    bool wheel(engine::Vec2 world, float turns);
    // False (with a line on stderr) when the game cannot be started again: nothing then runs.
    bool restart();
    // The window changed size: the game is laid out anew on its pixels, on the tab it showed.
    // False when the window cannot be drawn into any more.
    bool followWindow();
    // The file that keeps the window's size and place, beside the saved game.
    std::string windowFile() const;
    // One frame of dt seconds: input already dispatched, then the Director's frame.
    void frame(double dt);
    void shutdown();

    const Options& options() const { return options_; }
    engine::Renderer& renderer() { return renderer_; }
    DesktopHost& host() { return *host_; }

private:
    void addAssetFolders();
    bool loadConfig();
    bool contentIsWhole();
    std::string savePath();
    bool openSave();
    bool openWindow();
    static std::vector<WindowPlace::Box> displays();
    void startServices();
    void forgetGame();
    Options options_;
    engine::Renderer renderer_;
    std::shared_ptr<DesktopHost> host_ = std::make_shared<DesktopHost>();
    TemporarySave temporarySave_;
    engine::SaveLock saveLock_;
    AppDelegate game_;
    bool started_ = false;
};
