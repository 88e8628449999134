/*
 * Times the hiring floor's student and form views on a bare scene, stepping them by hand. Setup
 * fixes the clock, silences audio and opens an empty settings store in a temporary folder before
 * any view is built. Each measured pass calls onFrame on the forms, then the students, with one
 * shared time, and then runs the director's loop. Teardown resets the runtime, closes the store
 * and deletes its folder.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "src/core/VeskGlobalData.h"
#include "src/hire/HireCharaView.h"
#include "src/hire/HireDocIconView.h"

namespace {

constexpr unsigned kStart = 1700000000;

// The process id keeps benchmarks running at the same time out of each other's store.
std::filesystem::path storeFolder() {
    return std::filesystem::temp_directory_path() / ("hire_bench_" + std::to_string(getpid()));
}

// One frame of the floor's pieces and of the engine under them (no drawing): every student
// breathing in all 33 slots and 15 forms waiting on the table.
void BM_FloorPiecesFrame(benchmark::State& state) {
    engine::Log::setQuiet(true);
    engine::Clock::useVirtual(kStart);
    engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR, HIRE_CONTENT_DIR});
    engine::AudioEngine::shared().useSilent();
    // A folder left by an earlier process with the same id would bring its old settings into this
    // run.
    std::filesystem::remove_all(storeFolder());
    engine::SettingsStore::shared().open((storeFolder() / "settings.sqlite").string());
    engine::Director& director = engine::Director::shared();
    director.setWinSize({640, 1136});
    director.setContentScaleFactor(1);
    director.startAnimation();
    VeskGlobalData::sharedManager();
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    director.runWithScene(scene);

    // Raw pointers: the scene's child list must keep the views alive once each loop's Ref is gone.
    std::vector<HireCharaView*> students;
    for (int slot = 1; slot <= HireCharaView::kSlotCount; ++slot) {
        // Ids run from 1 to 25 and then repeat: slot 24 gets 25, slot 25 gets 1.
        engine::Ref<HireCharaView> student = HireCharaView::createWithParam(
            {{"charaId", 1 + slot % 25}, {"charaIndexNumber", slot}, {"isReborn", 1}}, nullptr);
        scene->addChild(student);
        students.push_back(student.get());
    }
    std::vector<HireDocIconView*> forms;
    for (int pos = 0; pos < 15; ++pos) {
        engine::Ref<HireDocIconView> form = HireDocIconView::createWithParam(
            {{"charaId", 1 + pos}, {"posIndex", pos}, {"purchaseTimeStr", "4000000000"}}, nullptr);
        scene->addChild(form);
        forms.push_back(form.get());
    }

    for (auto _ : state) {
        unsigned now = engine::Clock::now();
        for (HireDocIconView* form : forms)
            form->onFrame(now);
        for (HireCharaView* student : students)
            student->onFrame(now);
        director.mainLoop(1.0 / 60);
    }

    engine::Runtime::reset();
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}
BENCHMARK(BM_FloorPiecesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
