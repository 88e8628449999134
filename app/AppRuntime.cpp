#include "app/AppRuntime.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

#include <SDL.h>

#include "app/AssetFolders.h"
#include "app/HostOverlay.h"
#include "app/WindowPlace.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "src/core/VeskGlobalData.h"
#include "src/root/RootScene.h"

namespace {
// The folder of the saved game under the user's data folder, and the configuration among the
// assets.
constexpr const char* kAppName = "tenkoro";
constexpr const char* kConfigPath = "config/tenkoro.conf";
}  // namespace

AppRuntime::~AppRuntime() {
    // The Director was given the address of renderer_, so it has to be detached while the members
    // still exist.
    shutdown();
}

void AppRuntime::addAssetFolders() {
    engine::FileUtils::setSearchPaths(AssetFolders::searchPaths(options_.assetsDir));
}

bool AppRuntime::start() {
    // A write past the file-size limit fails and is reported as any failed write; by default
    // the signal it raises would end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!options_.logPath.empty() && !engine::Log::toFile(options_.logPath)) {
        std::fprintf(stderr, "tenkoro: cannot write the log file %s\n", options_.logPath.c_str());
        return false;
    }
    addAssetFolders();
    if (options_.headless) {
        engine::Clock::useVirtual(
            options_.time.value_or(static_cast<uint32_t>(std::time(nullptr))));
        if (!renderer_.openOffscreen(options_.size))
            return false;
    } else {
        if (!engine::Renderer::hasDisplay()) {
            std::fprintf(stderr,
                         "tenkoro: no display to open a window on; run it with --headless to play "
                         "without one\n");
            return false;
        }
        if (!openWindow())
            return false;  // the renderer has said why
    }
    if (!loadConfig() || !contentIsWhole() || !openSave())
        return false;
    engine::Director& director = engine::Director::shared();
    // Points are the window's pixels: on a high-density display more than its screen points.
    director.setWinSize(renderer_.size());
    director.setRenderer(&renderer_);
    director.setDrawEveryFrame(!options_.headless);
    startServices();
    started_ = true;
    return true;
}

// Where it was last, or the size asked for where it fits; a size on the command line wins.
bool AppRuntime::openWindow() {
#ifdef __EMSCRIPTEN__
    // The page sizes and places its canvas itself.
    return renderer_.openWindow("天コロ Tenkoro", options_.size);
#else
    std::optional<WindowPlace::Box> remembered;
    if (!options_.sizeGiven)
        remembered = WindowPlace::read(windowFile());
    WindowPlace::Choice choice = WindowPlace::choose(remembered, options_.size, displays());
    if (!renderer_.openWindow("天コロ Tenkoro", choice.size, choice.place))
        return false;
    SDL_SetWindowMinimumSize(renderer_.window(), WindowPlace::kSmallest, WindowPlace::kSmallest);
    // A window without one shows a blank one in the taskbar; a missing icon is only logged.
    renderer_.setWindowIcon(AssetFolders::icon());
    return true;
#endif
}

// The usable area of every display, the first display first.
std::vector<WindowPlace::Box> AppRuntime::displays() {
    std::vector<WindowPlace::Box> boxes;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return boxes;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0)
            boxes.push_back({r.x, r.y, r.w, r.h});
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return boxes;
}

// The window's place is a player's own: kept beside the save the window plays on.
std::string AppRuntime::windowFile() const {
    return WindowPlace::fileBeside(options_.savePath.empty()
                                       ? engine::SettingsStore::defaultPath(kAppName)
                                       : options_.savePath);
}

bool AppRuntime::followWindow() {
    if (!renderer_.followWindow())
        return false;
    // A window shrunk to nothing (on the way to an icon) has nothing to lay out.
    engine::Size size = renderer_.size();
    if (size == engine::Director::shared().winSize() || size.width < 1 || size.height < 1)
        return true;
    int tab = game_.currentTab();
    forgetGame();
    engine::Director::shared().setWinSize(renderer_.size());
    launch();
    game_.returnToTab(tab);
    engine::Log::write("window: the game laid out anew at " +
                       std::to_string(static_cast<int>(renderer_.size().width)) + "x" +
                       std::to_string(static_cast<int>(renderer_.size().height)) + " pixels");
    return true;
}

// The shipped configuration, then a file of the player's own (--config), which overrides
// single keys of it. False when that file cannot be read.
bool AppRuntime::loadConfig() {
    if (!engine::AppConfig::shared().load(kConfigPath)) {
        engine::Log::write("config: " + std::string(kConfigPath) +
                           " not found; advertising and web values are empty");
    }
    // The player's own file is named from the working folder, not looked up among the assets.
    std::string own =
        options_.configPath.empty() ? "" : std::filesystem::absolute(options_.configPath).string();
    if (!own.empty() && !engine::AppConfig::shared().load(own)) {
        std::fprintf(stderr, "tenkoro: cannot read the configuration file %s\n", own.c_str());
        return false;
    }
    std::string key = engine::AppConfig::shared().firstKeyThatIsNoWebAddress();
    if (!key.empty()) {
        std::fprintf(stderr,
                     "tenkoro: the configuration value %s = %s is not an http or https address\n",
                     key.c_str(), engine::AppConfig::shared().get(key).c_str());
        return false;
    }
    return true;
}

// The saved floors are judged against the master tables: without them whole the game would
// drop every saved entry, so it does not start, and the save is not opened.
bool AppRuntime::contentIsWhole() {
    std::string table = VeskGlobalData::unreadableTable();
    if (table.empty())
        return true;
    std::fprintf(stderr,
                 "tenkoro: the game's table %s is missing, unreadable or empty; reinstall the "
                 "game (the saved game was not touched)\n",
                 table.c_str());
    return false;
}

// A headless run that names no save plays on one of its own, removed at exit: a script never
// touches the player's progress.
std::string AppRuntime::savePath() {
    if (!options_.savePath.empty())
        return options_.savePath;
    if (options_.headless)
        return temporarySave_.make();
    return engine::SettingsStore::defaultPath(kAppName);
}

// One copy of the game at a time plays on a save: a second one stops before it touches it.
bool AppRuntime::openSave() {
    std::string save = savePath();
    if (save.empty())
        return false;
#ifndef __EMSCRIPTEN__
    // The page keeps a second tab off the save itself, before the game starts.
    if (saveLock_.acquire(save) == engine::SaveLock::Result::HeldElsewhere) {
        std::fprintf(stderr,
                     "tenkoro: another copy of the game is playing on the saved game at %s; "
                     "close it first (nothing was changed)\n",
                     save.c_str());
        return false;
    }
#endif
    // When it cannot open the save, the store's one log line (on stderr) says which file and why.
    if (!engine::SettingsStore::shared().open(save)) {
        saveLock_.release();
        return false;
    }
    return true;
}

void AppRuntime::startServices() {
    if (options_.headless) {
        engine::AudioEngine::shared().useSilent();
    } else {
        engine::AudioEngine::shared().openDevice();
    }
    host_->setStandIns(options_.standIns);
    engine::JavaBridge::shared().setHost(host_);
    engine::Director::shared().setOverlay(HostOverlay::create(host_.get()));
}

void AppRuntime::launch() {
    // A game started again starts on screen.
    engine::AudioEngine::shared().setPaused(false);
    engine::Director& director = engine::Director::shared();
    director.startAnimation();
    RootScene::setSeedOverride(options_.seed ? std::optional<long>(*options_.seed) : std::nullopt);
    game_.applicationDidFinishLaunching();
}

// Away from the screen the game is silent, as its clock-driven effects stop with the frames.
void AppRuntime::background() {
    engine::AudioEngine::shared().setPaused(true);
    game_.applicationDidEnterBackground();
}

void AppRuntime::foreground() {
    engine::AudioEngine::shared().setPaused(false);
    game_.applicationWillEnterForeground();
}

// What the host shows over the game answers first: its alert closes on Escape or Enter as on a
// tap, and a full-screen advertisement holds every key as it holds every touch.
bool AppRuntime::key(const std::string& name) {
    if (!host_->alerts().empty()) {
        bool closes = name == "Escape" || name == "Return";
        if (closes)
            host_->dismissAlert();
        return closes;
    }
    if (engine::AdNetwork::shared().fullScreenOpen())
        return false;
    return game_.keyPressed(name);
}

bool AppRuntime::wheel(engine::Vec2 world, float turns) {
    return game_.wheelTurned(world, turns);
}

// A restart is a new start of the game: it reads the content tables again, and without them
// whole it stops where a start would, before the saved floors are judged.
bool AppRuntime::restart() {
    forgetGame();
    if (!contentIsWhole())
        return false;
    launch();
    return true;
}

// Ends the running game the way a process exit would, keeping the store and the clock.
void AppRuntime::forgetGame() {
    engine::Runtime::reset();
    // The overlay's touch registration went with the dispatcher; give it a fresh one.
    engine::Director::shared().setOverlay(HostOverlay::create(host_.get()));
}

void AppRuntime::frame(double dt) {
    // The host and the advertising advance before the Director, so what they change in this step
    // is already there for the frame that follows.
    host_->update(dt);
    engine::AdNetwork::shared().update(dt);
    engine::Director::shared().mainLoop(dt);
}

void AppRuntime::shutdown() {
    if (!started_)
        return;
    started_ = false;
    forgetGame();
    engine::Director::shared().setOverlay(nullptr);
    engine::Director::shared().setRenderer(nullptr);
    engine::JavaBridge::shared().setHost(nullptr);
    engine::AudioEngine::shared().shutdown();
    engine::SettingsStore::shared().close();
    saveLock_.release();
    temporarySave_.remove();
}
