#pragma once

// The game as a fuzz target sees it: a store in a scratch folder, the virtual clock, silent
// sound, a 640 x 1136 window without drawing, the built assets and the committed content. The
// fuzzer puts outside data where the game reads it (the store, a script file) and then builds
// the scene that reads it and lets it run a few frames.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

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
#include "engine/render/BMFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/Scene.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"

namespace fuzzgame {

constexpr uint32_t kStart = 1700000000;

// A scratch folder of this process, searched before the assets (scripts written by the fuzzer
// go there).
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tenkoro-fuzz-" + std::to_string(getpid()));
    return folder;
}

// Ends the game before the process's statics go, as the app does when it quits.
inline void tearDown() {
    engine::Runtime::reset();
    engine::SettingsStore::shared().close();
    std::error_code ignored;
    std::filesystem::remove_all(scratch(), ignored);
}

// Runs once per process: everything that does not change between inputs.
inline void setUp() {
    static bool done = [] {
        engine::Log::setQuiet(true);
        engine::AudioEngine::shared().useSilent();
        std::filesystem::create_directories(scratch() / "csv" / "events");
        engine::FileUtils::setSearchPaths({scratch().string(), TENKORO_ASSETS_DIR, CONTENT_DIR});
        engine::SettingsStore::shared().open((scratch() / "settings.sqlite").string());
        // Every singleton made before the exit hook, so each is still there when the hook ends
        // the game.
        engine::Runtime::reset();
        engine::JavaBridge::shared();
        engine::AdNetwork::shared();
        engine::AppConfig::shared();
        engine::FontLibrary::shared();
        engine::BMFont::clearCache();
        VeskGlobalData::sharedManager();
        VeskSoundManager::sharedManager();
        std::atexit(tearDown);
        engine::Director& director = engine::Director::shared();
        director.setWinSize({640, 1136});
        director.setContentScaleFactor(1);
        director.startAnimation();
        return true;
    }();
    (void)done;
}

// The running scene, one for every input while nothing replaces it, so the pictures are
// decoded once.
inline engine::Scene* game() {
    setUp();
    engine::Director& director = engine::Director::shared();
    if (!director.runningScene())
        director.runWithScene(engine::Scene::create());
    return director.runningScene();
}

// A fresh game for one input: the last input's views gone, the store empty, the clock at the
// start.
inline engine::Scene* freshGame() {
    engine::Scene* scene = game();
    scene->removeAllChildren();
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.close();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(scratch() / (std::string("settings.sqlite") + suffix));
    store.open((scratch() / "settings.sqlite").string());
    engine::Clock::useVirtual(kStart);
    VeskGlobalData::purgeSharedManager();
    VeskGlobalData::sharedManager();
    engine::Log::takeRecent();
    return scene;
}

inline void frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Clock::advance(1.0 / 60);
        engine::Director::shared().mainLoop(1.0 / 60);
    }
}

// The input cut at the first byte 0: what comes before and what comes after.
inline std::pair<std::string, std::string> twoParts(const uint8_t* data, size_t size) {
    std::string all(reinterpret_cast<const char*>(data), size);
    std::size_t cut = all.find('\0');
    if (cut == std::string::npos)
        return {all, ""};
    return {all.substr(0, cut), all.substr(cut + 1)};
}

}  // namespace fuzzgame
