// One full draw of each tab of the game as a returning player sees it, into an offscreen frame
// of a small phone (640 x 1136) and of a large one (1080 x 2400): the tab's scene, the tab bar and
// the banner strip; and the hiring floor full (33 breathing students, 15 forms, five staff, the
// speech bubble) beside the empty one.

#include <benchmark/benchmark.h>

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
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/hire/HireScene.h"
#include "src/root/AppDelegate.h"
#include "src/root/RootScene.h"

namespace {

constexpr uint32_t kStart = 1700000000;
const char* const kTabs[] = {"hire", "recipe", "hunt", "city", "info"};

std::filesystem::path storeFolder() {
    return std::filesystem::temp_directory_path() / ("root_bench_" + std::to_string(getpid()));
}

constexpr engine::Size kSmall{640, 1136};
constexpr engine::Size kLarge{1080, 2400};

void saveList(const char* key, const engine::Array& entries) {
    VeskUtil::setValueToUserDefault(key, entries, VeskUtil::kStringListValue);
}

// A full floor: five staff, every one of the 33 slots taken, 15 forms far from ending.
void saveFullFloor() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, 1), 5);
    engine::Array students;
    for (int slot = 1; slot <= HireScene::kFloorSlots; ++slot)
        students.emplace_back(std::to_string(slot % 20 + 1) + "_" + std::to_string(slot));
    saveList(SAVED_KEY_ACTIVE_CHARA_LISTS, students);
    engine::Array forms;
    for (int k = 0; k < 15; ++k)
        forms.emplace_back(std::to_string(k + 1) + "_" + std::to_string(kStart + 100000) + "_" +
                           std::to_string(k));
    saveList(SAVED_KEY_ACTIVE_SELECTION_LIST, forms);
}

// The game launched for a player past the first tutorials, on the given tab, a second in.
void launchOnTab(int tab, engine::Size size, bool fullFloor) {
    engine::Log::setQuiet(true);
    engine::Clock::useVirtual(kStart);
    engine::AudioEngine::shared().useSilent();
    engine::Director::shared().setWinSize(size);
    engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR, GAME_CONTENT_DIR});
    std::filesystem::remove_all(storeFolder());
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.open((storeFolder() / "settings.sqlite").string());
    for (const char* key : {"SAVED_KEY_TUTORIAL0", "SAVED_KEY_TUTORIAL12", "SAVED_KEY_TUTORIAL14"})
        store.setInt(key, 1);
    if (fullFloor)
        saveFullFloor();
    engine::Director::shared().startAnimation();
    AppDelegate app;
    app.applicationDidFinishLaunching();
    auto* root = dynamic_cast<RootScene*>(
        engine::Director::shared().runningScene()->children().back().get());
    root->changeSceneFromChild(tab);
    for (int i = 0; i < 60; ++i) {
        engine::Clock::advance(1.0 / 60);
        engine::Director::shared().mainLoop(1.0 / 60);
    }
}

// The tab drawn as the frame draws it; with its faster ways off, every draw goes through SDL's
// own software paths (the frame the faster ways must match, and what a draw cost before them).
void drawTab(benchmark::State& state, bool fastPaths, engine::Size size = kSmall,
             bool fullFloor = false) {
    int tab = static_cast<int>(state.range(0));
    state.SetLabel(kTabs[tab]);
    engine::Renderer renderer;
    renderer.openOffscreen(size);
    engine::Director::shared().setRenderer(&renderer);
    launchOnTab(tab, size, fullFloor);
    renderer.setFastPaths(fastPaths);
    engine::Director& director = engine::Director::shared();
    // A full floor breathes: every draw follows a frame of the game, as in a window.
    director.setDrawEveryFrame(false);
    for (auto _ : state) {
        if (fullFloor)
            director.mainLoop(1.0 / 60);
        director.drawScene();
    }
    director.setDrawEveryFrame(true);
    if (fastPaths) {
        state.counters["draws"] = renderer.lastFrame().draws;
        state.counters["left_out"] = renderer.lastFrame().hidden;
    }
    engine::Runtime::reset();
    engine::Director::shared().setRenderer(nullptr);
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}

void BM_TabFullDraw(benchmark::State& state) {
    drawTab(state, true);
}
BENCHMARK(BM_TabFullDraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_TabFullDrawThroughSdl(benchmark::State& state) {
    drawTab(state, false);
}
BENCHMARK(BM_TabFullDrawThroughSdl)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_TabFullDrawLarge(benchmark::State& state) {
    drawTab(state, true, kLarge);
}
BENCHMARK(BM_TabFullDrawLarge)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_FullFloorDraw(benchmark::State& state) {
    drawTab(state, true, kSmall, true);
}
BENCHMARK(BM_FullFloorDraw)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FullFloorDrawLarge(benchmark::State& state) {
    drawTab(state, true, kLarge, true);
}
BENCHMARK(BM_FullFloorDrawLarge)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
