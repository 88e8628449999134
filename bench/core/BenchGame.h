#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/ui/VeskCallBack.h"

// Where a screen under measure reports: nothing listens.
struct IgnoringSink : VeskCallBack {
    void eventFromView(const std::string&, const engine::Value&) override {}
};

// A returning player's game for a benchmark of a screen: the game's own content on a 640 x 1136
// screen, silent, on a save of its own with every tutorial seen, and a scene running to add the
// screen to. The benchmark writes what else its screen needs into the store.
class BenchGame {
public:
    BenchGame(const std::string& name, const std::string& assets, const std::string& content)
        : folder_(std::filesystem::temp_directory_path() /
                  (name + "_" + std::to_string(getpid()))) {
        engine::Log::setQuiet(true);
        engine::Clock::useVirtual(1700000000);
        engine::AudioEngine::shared().useSilent();
        engine::Director::shared().setWinSize({640, 1136});
        engine::Director::shared().setContentScaleFactor(1);
        engine::FileUtils::setSearchPaths({assets, content});
        std::filesystem::remove_all(folder_);
        store().open((folder_ / "settings.sqlite").string());
        for (int step = 0; step < 64; ++step)
            store().setInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, step), 1);
        VeskGlobalData::sharedManager();
        scene_ = engine::Scene::create();
        engine::Director::shared().runWithScene(scene_);
    }
    ~BenchGame() {
        scene_ = nullptr;
        engine::Runtime::reset();
        store().close();
        std::filesystem::remove_all(folder_);
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }
    // Every word of the game in stock, count of each.
    static void holdEveryWord(int count) {
        for (const engine::Value& word : VeskGlobalData::sharedManager()->materialTable)
            VeskGlobalData::addMaterialStock(VeskUtil::intFieldAt(word, 0), count);
    }
    engine::Scene* scene() { return scene_.get(); }

private:
    std::filesystem::path folder_;
    engine::Ref<engine::Scene> scene_;
};
