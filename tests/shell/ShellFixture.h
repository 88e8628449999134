#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ui/RecordingSink.h"
#include "app/host/DesktopHost.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/root/AppDelegate.h"
#include "src/root/RootScene.h"
#include "src/ui/VeskCallBack.h"

// A Java host that has none of the activity's methods.
class EmptyHost : public engine::JavaHost {
public:
    std::optional<engine::Value> callStatic(const std::string&, const std::string&,
                                            const std::string&, const engine::Array&) override {
        return std::nullopt;
    }
    std::optional<engine::Value> callInstance(const std::string&, const std::string&,
                                              const std::string&, const engine::Array&) override {
        return std::nullopt;
    }
};

// The game as the headless app runs it: a 640 x 1136 window, a fresh store, the virtual clock,
// silent sound, the desktop host, the small master tables of fixtures/csv and the built pictures.
// No web host is configured, so nothing goes out on the network unless a test asks for it.
class ShellFixture : public ::testing::Test {
public:
    static constexpr uint32_t kStart = 1700000000;

    void SetUp() override {
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
        engine::Clock::useVirtual(kStart);
        engine::FileUtils::setSearchPaths(
            {std::string(SHELL_TESTS_DIR) + "/fixtures", TENKORO_ASSETS_DIR});
        engine::AudioEngine::shared().useSilent();
        engine::AudioEngine::shared().clearRequests();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        storeDir_ = std::filesystem::path(::testing::TempDir()) / "shell_tests" /
                    (std::string(test->test_suite_name()) + "." + test->name() + "." +
                     std::to_string(::getpid()));
        std::filesystem::remove_all(storeDir_);
        ASSERT_TRUE(store().open((storeDir_ / "settings.sqlite").string()));
        engine::Director& director = engine::Director::shared();
        director.setWinSize({640, 1136});
        director.setContentScaleFactor(1);
        director.startAnimation();
        engine::AppConfig& config = engine::AppConfig::shared();
        config.clear();
        config.set("ads.publisher_id", "10001");
        config.set("ads.media_id", "20001");
        config.set("ads.banner_spot_id", "30001");
        config.set("ads.fullscreen_a_spot_id", "30002");
        config.set("ads.fullscreen_b_spot_id", "30003");
        engine::JavaBridge::shared().setHost(host);
    }

    void TearDown() override {
        engine::Runtime::reset();
        engine::AdNetwork::shared().setStandIns(false);
        engine::JavaBridge::shared().setHost(nullptr);
        engine::AppConfig::shared().clear();
        RootScene::setSeedOverride(std::nullopt);
        store().close();
        std::filesystem::remove_all(storeDir_);
        engine::Clock::useReal();
    }

    // A returning player has seen the first tutorial and the hiring floor's first two, so the
    // floor they start on greets them with nothing; a new one starts in the city.
    static void returningPlayer() {
        store().setInt("SAVED_KEY_TUTORIAL0", 1);
        store().setInt("SAVED_KEY_TUTORIAL12", 1);
        store().setInt("SAVED_KEY_TUTORIAL14", 1);
    }

    // The director draws into the renderer, opened as a frame in memory of the size.
    static bool drawInto(engine::Renderer& renderer, engine::Size size) {
        bool opened = renderer.openOffscreen(size);
        engine::Director& director = engine::Director::shared();
        director.setWinSize(size);
        director.setRenderer(&renderer);
        return opened;
    }

    static void launch() {
        AppDelegate app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }

    static RootScene* root() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        if (!scene || scene->children().empty())
            return nullptr;
        return dynamic_cast<RootScene*>(scene->children().back().get());
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->update(1.0 / 60);
            engine::Director::shared().mainLoop(1.0 / 60);
        }
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A finger put down and lifted at a design point, a frame after each.
    void tap(float x, float y) {
        engine::Vec2 at{x * 2, y * 2};
        engine::TouchDispatcher::shared().touchBegan(0, at);
        frames(1);
        engine::TouchDispatcher::shared().touchEnded(0, at);
        frames(1);
    }
    // The bottom tab of button id 1 to 5.
    void tapTab(int id) { tap(static_cast<float>(64 * (id - 1) + 32), 78); }

    // The first node of that name at or under from (the running scene when null), depth first;
    // null when there is none.
    static engine::Node* findNamed(const std::string& name, engine::Node* from = nullptr) {
        if (!from)
            from = engine::Director::shared().runningScene();
        if (!from || from->name() == name)
            return from;
        for (const auto& child : from->children()) {
            if (engine::Node* found = findNamed(name, child.get()))
                return found;
        }
        return nullptr;
    }
    // A finger put down and lifted on the middle of what a node draws (of a one-button menu: of
    // its button), a frame after each. A missing node fails the test and gives false.
    bool tapMiddle(engine::Node* node) {
        if (!node) {
            ADD_FAILURE() << "no node to tap";
            return false;
        }
        if (dynamic_cast<engine::Menu*>(node) && node->childCount() == 1)
            node = node->children().front().get();
        engine::Rect box = node->worldBoundingBox();
        engine::Vec2 at{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
        engine::TouchDispatcher::shared().touchBegan(0, at);
        frames(1);
        engine::TouchDispatcher::shared().touchEnded(0, at);
        frames(1);
        return true;
    }
    bool tapNamed(const std::string& name) {
        engine::Node* node = findNamed(name);
        if (!node) {
            ADD_FAILURE() << "no node named " << name;
            return false;
        }
        return tapMiddle(node);
    }

    // Every log line since the last clearLog().
    const std::vector<std::string>& log() {
        for (std::string& line : engine::Log::takeRecent())
            log_.push_back(std::move(line));
        return log_;
    }
    void clearLog() {
        log();
        log_.clear();
    }
    bool logged(const std::string& text) {
        const auto& lines = log();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    // The "host: <method> ..." lines for one method.
    std::vector<std::string> hostCalls(const std::string& method) {
        std::vector<std::string> calls;
        for (const std::string& line : log()) {
            if (line.rfind("host: " + method + " ", 0) == 0 || line == "host: " + method)
                calls.push_back(line);
        }
        return calls;
    }

    static int soundsPlayed(const std::string& path) {
        const auto& requests = engine::AudioEngine::shared().requests();
        return static_cast<int>(std::count(requests.begin(), requests.end(), "play " + path));
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

    // The children of a node of a given class.
    template <class T>
    static std::vector<T*> childrenOf(engine::Node* node) {
        std::vector<T*> found;
        for (const auto& child : node->children()) {
            if (auto* typed = dynamic_cast<T*>(child.get()))
                found.push_back(typed);
        }
        return found;
    }

    std::shared_ptr<DesktopHost> host = std::make_shared<DesktopHost>();

private:
    std::filesystem::path storeDir_;
    std::vector<std::string> log_;
};
