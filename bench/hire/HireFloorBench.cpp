#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/hire/FullFloorSave.h"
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
#include "src/hire/HireScene.h"
#include "src/ui/VeskCallBack.h"

namespace {

constexpr uint32_t kStart = 1700000000;
// The bubble's fade in, wait and fade out, in frames.
constexpr int kBubbleFrames = 84;

class NoShell : public VeskCallBack {
public:
    void eventFromView(const std::string&, const engine::Value&) override {}
};

std::filesystem::path storeFolder() {
    return std::filesystem::temp_directory_path() / ("hire_bench_" + std::to_string(getpid()));
}

struct Floor {
    engine::Ref<engine::Scene> scene;
    engine::Ref<HireScene> floor;
    NoShell shell;
};

bool openFloor(benchmark::State& state, Floor& out) {
    engine::Log::setQuiet(true);
    engine::Clock::useVirtual(kStart);
    engine::AudioEngine::shared().useSilent();
    engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR, HIRE_CONTENT_DIR});
    if (!engine::FileUtils::exists("csv/character_master.csv")) {
        state.SkipWithError("no csv/character_master.csv in the game's content");
        return false;
    }
    std::filesystem::remove_all(storeFolder());
    engine::SettingsStore::shared().open((storeFolder() / "settings.sqlite").string());
    engine::Director& director = engine::Director::shared();
    director.setWinSize({640, 1136});
    director.setContentScaleFactor(1);
    director.startAnimation();
    saveFullFloor(kStart);
    engine::SettingsStore::shared().setInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, 12), 1);

    out.scene = engine::Scene::create();
    director.runWithScene(out.scene);
    out.floor = HireScene::create();
    out.scene->addChild(out.floor);
    if (!out.floor->init(&out.shell)) {
        state.SkipWithError("the hiring floor did not build");
        return false;
    }
    state.counters["students"] =
        static_cast<double>(out.floor->getObject("charaLayer")->childCount());
    state.counters["forms"] =
        static_cast<double>(out.floor->getObject("docPutLayer")->childCount());
    return true;
}

void closeFloor(Floor& floor) {
    floor.floor = nullptr;
    floor.scene = nullptr;
    engine::Runtime::reset();
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}

// The bubble runs all the time: it starts again as it ends (outside the measured time).
void keepBubbleRunning(benchmark::State& state, HireScene& floor, int frame) {
    if (frame % kBubbleFrames != 0)
        return;
    state.PauseTiming();
    floor.popUpCheckerMsg(1);
    state.ResumeTiming();
}

// Runs one step a frame on a full floor whose speech bubble never stops.
template <class Step>
void runFullFloor(benchmark::State& state, Step step) {
    Floor floor;
    if (!openFloor(state, floor))
        return;
    int frame = 0;
    for (auto _ : state) {
        keepBubbleRunning(state, *floor.floor, frame++);
        step(*floor.floor);
    }
    closeFloor(floor);
}

// The floor's own loop: every staff member, form and breathing student of a full floor.
void BM_HireFloorLoop(benchmark::State& state) {
    runFullFloor(state, [](HireScene& floor) { floor.mainLoop(1.0f / 60); });
}
BENCHMARK(BM_HireFloorLoop)->Unit(benchmark::kMicrosecond);

// One whole frame of game logic without drawing: the scheduler with the floor's loop, the other
// timers and every running action (the bubble's fades among them).
void BM_HireFloorFrame(benchmark::State& state) {
    runFullFloor(state, [](HireScene&) { engine::Director::shared().mainLoop(1.0 / 60); });
}
BENCHMARK(BM_HireFloorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
