#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "RecordingSink.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/ui/VeskCallBack.h"

// The game as it runs headless: a window of the given width (640 x 1136 unless a test picks
// another), the built pictures and fonts, a fresh store, silent sound and a running scene.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
        engine::Clock::useVirtual(1700000000);
        engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR});
        engine::AudioEngine::shared().useSilent();
        engine::AudioEngine::shared().clearRequests();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        storeDir_ = std::filesystem::path(::testing::TempDir()) / "ui_tests" /
                    (std::string(test->test_suite_name()) + "." + test->name() + "." +
                     std::to_string(::getpid()));
        std::filesystem::remove_all(storeDir_);
        ASSERT_TRUE(engine::SettingsStore::shared().open((storeDir_ / "settings.sqlite").string()));
        useWindowWidth(640);
    }

    void TearDown() override {
        endScene();
        engine::SettingsStore::shared().close();
        std::filesystem::remove_all(storeDir_);
        engine::Clock::useReal();
    }

    // A phone of this width with the 640 x 1136 shape unless a height is given; the pictures are
    // drawn for 640 across.
    void useWindowWidth(float width, float height = 0) {
        endScene();
        engine::Director& director = engine::Director::shared();
        director.setWinSize({width, height > 0 ? height : width * 1136 / 640});
        director.setContentScaleFactor(640 / width);
        director.startAnimation();
        VeskGlobalData::sharedManager();
        scene = engine::Scene::create();
        director.runWithScene(scene);
    }

    static float scale() { return VeskGlobalData::sharedManager()->screenScale; }

    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Director::shared().mainLoop(1.0 / 60);
    }
    static void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A finger put down and lifted at a design point, a frame after each.
    static void tap(float x, float y) {
        engine::Vec2 at{x * scale(), y * scale()};
        engine::TouchDispatcher::shared().touchBegan(0, at);
        frames(1);
        engine::TouchDispatcher::shared().touchEnded(0, at);
        frames(1);
    }

    static int storedInt(const std::string& key) {
        return engine::SettingsStore::shared().getInt(key, -1);
    }
    static void storeInt(const std::string& key, int value) {
        engine::SettingsStore::shared().setInt(key, value);
    }

    static bool logged(const std::string& text) {
        for (const std::string& line : engine::Log::takeRecent()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    engine::Ref<engine::Scene> scene;

private:
    void endScene() {
        engine::Runtime::reset();
        scene.reset();
    }

    std::filesystem::path storeDir_;
};
