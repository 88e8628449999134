#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/hunt/HuntMaterialView.h"
#include "src/hunt/HuntScene.h"

namespace {

constexpr uint32_t kStart = 1700000000;

std::filesystem::path storeFolder() {
    return std::filesystem::temp_directory_path() / ("hunt_bench_" + std::to_string(getpid()));
}

// The session room at the top speaker level with the game's own words: every one of its 18 slots
// filled and a boost running, so each frame decides on both categories and floats 18 words.
engine::Ref<HuntScene> fullRoom(benchmark::State& state) {
    engine::Log::setQuiet(true);
    engine::Clock::useVirtual(kStart);
    engine::AudioEngine::shared().useSilent();
    engine::Director::shared().setWinSize({640, 1136});
    engine::Director::shared().setContentScaleFactor(1);
    engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR, HUNT_CONTENT_DIR});
    std::filesystem::remove_all(storeFolder());
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.open((storeFolder() / "settings.sqlite").string());
    store.setInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, 2), 8);
    store.setInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, 4), 1);
    store.setString(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, std::to_string(kStart + 1000000));
    VeskGlobalData::sharedManager();
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    engine::Ref<HuntScene> room = HuntScene::create();
    scene->addChild(room);
    room->init(nullptr);
    for (int i = 0; i < 120; ++i)
        engine::Director::shared().mainLoop(1.0 / 60);
    int words = static_cast<int>(room->getObject("materialBaseView")->childCount());
    if (words != 18)
        state.SkipWithError(("the room holds " + std::to_string(words) + " words, not 18").c_str());
    return room;
}

void tearDown() {
    engine::Runtime::reset();
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}

// The game logic of one frame of the room: the scene's loop (balloon, both spawn decisions, the
// 18 words' float) and the actions and timers the scheduler runs. Nothing is drawn.
void BM_FullRoomFrameLogic(benchmark::State& state) {
    engine::Ref<HuntScene> room = fullRoom(state);
    for (auto _ : state) {
        engine::Clock::advance(1.0 / 60);
        engine::Scheduler::shared().update(1.0f / 60);
    }
    tearDown();
}
BENCHMARK(BM_FullRoomFrameLogic)->Unit(benchmark::kMicrosecond);

// The same frame with the walk over the room's tree that drawing starts with (every transform
// computed, nothing drawn).
void BM_FullRoomFrameWithTreeWalk(benchmark::State& state) {
    engine::Ref<HuntScene> room = fullRoom(state);
    engine::Renderer closed;
    for (auto _ : state) {
        engine::Clock::advance(1.0 / 60);
        engine::Scheduler::shared().update(1.0f / 60);
        engine::Director::shared().runningScene()->visit(closed,
                                                         engine::AffineTransform::identity());
    }
    tearDown();
}
BENCHMARK(BM_FullRoomFrameWithTreeWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
