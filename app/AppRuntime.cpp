#include "app/AppRuntime.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/HostOverlay.h"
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
#include "src/root/RootScene.h"

#ifndef TENKORO_ASSETS_DIR
#define TENKORO_ASSETS_DIR "build/assets"
#endif

namespace {
// The folder of the saved game under the user's data folder, and the configuration among the
// assets.
constexpr const char* kAppName = "tenkoro";
constexpr const char* kConfigPath = "config/tenkoro.conf";
}  // namespace

AppRuntime::~AppRuntime() {
    shutdown();
}

void AppRuntime::addAssetFolders() {
    std::vector<std::string> folders;
    if (!options_.assetsDir.empty())
        folders.push_back(options_.assetsDir);
    if (const char* env = std::getenv("TENKORO_ASSETS"))
        folders.push_back(env);
    folders.push_back(TENKORO_ASSETS_DIR);
    engine::FileUtils::setSearchPaths(folders);
}

bool AppRuntime::start() {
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
        if (!renderer_.openWindow("天コロ Tenkoro", options_.size))
            return false;  // the renderer has said why
    }
    if (!loadConfig())
        return false;
    std::string save = options_.savePath.empty() ? engine::SettingsStore::defaultPath(kAppName)
                                                 : options_.savePath;
    if (!engine::SettingsStore::shared().open(save)) {
        std::fprintf(stderr, "tenkoro: cannot open the saved game at %s\n", save.c_str());
        return false;
    }
    engine::Director& director = engine::Director::shared();
    director.setWinSize(options_.size);
    director.setRenderer(&renderer_);
    director.setDrawEveryFrame(!options_.headless);
    startServices();
    started_ = true;
    return true;
}

// The shipped configuration, then a file of the player's own (--config), which overrides
// single keys of it. False when that file cannot be read.
bool AppRuntime::loadConfig() {
    if (!engine::AppConfig::shared().load(kConfigPath)) {
        engine::Log::write("config: " + std::string(kConfigPath) +
                           " not found; advertising and web values are empty");
    }
    if (!options_.configPath.empty() && !engine::AppConfig::shared().load(options_.configPath)) {
        std::fprintf(stderr, "tenkoro: cannot read the configuration file %s\n",
                     options_.configPath.c_str());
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
    engine::Director& director = engine::Director::shared();
    director.startAnimation();
    RootScene::setSeedOverride(options_.seed ? std::optional<long>(*options_.seed) : std::nullopt);
    game_.applicationDidFinishLaunching();
}

void AppRuntime::background() {
    game_.applicationDidEnterBackground();
}

void AppRuntime::foreground() {
    game_.applicationWillEnterForeground();
}

void AppRuntime::restart() {
    forgetGame();
    launch();
}

// Ends the running game the way a process exit would, keeping the store and the clock.
void AppRuntime::forgetGame() {
    engine::Runtime::reset();
    // The overlay's touch registration went with the dispatcher; give it a fresh one.
    engine::Director::shared().setOverlay(HostOverlay::create(host_.get()));
}

void AppRuntime::frame(double dt) {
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
}
