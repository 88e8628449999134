/*
 * Times loading three master tables on their own, and building the whole global data object. Both
 * benchmarks share a setup that fixes the clock, window size and search paths and opens a fresh
 * settings store in a temporary folder, and a teardown that removes it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"

namespace {

// The game's own content, in a store that has seen one launch already (as every launch but the
// first finds it).
std::filesystem::path storeFolder() {
    // The process id keeps benchmark processes running side by side out of each other's store.
    return std::filesystem::temp_directory_path() / ("core_bench_" + std::to_string(getpid()));
}

// On false the caller must return without looping or tearing down: the store has not been opened
// yet.
bool setUpLaunch(benchmark::State& state) {
    engine::Log::setQuiet(true);
    engine::Clock::useVirtual(1700000000);
    engine::Director::shared().setWinSize({640, 1136});
    engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR, CORE_CONTENT_DIR});
    if (!engine::FileUtils::exists("csv/character_master.csv")) {
        state.SkipWithError("no csv/character_master.csv in the game's content");
        return false;
    }
    std::filesystem::remove_all(storeFolder());
    engine::SettingsStore::shared().open((storeFolder() / "settings.sqlite").string());
    // Any earlier manager is dropped so that this one is created against the new, empty store.
    // That is the first launch, kept out of the timings.
    VeskGlobalData::purgeSharedManager();
    VeskGlobalData::sharedManager();
    return true;
}

// The manager goes before the store closes, and the store closes before its files are deleted.
void tearDownLaunch() {
    VeskGlobalData::purgeSharedManager();
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}

void BM_LoadMasterTables(benchmark::State& state) {
    if (!setUpLaunch(state))
        return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VeskUtil::loadSomeCSV("csv/character_master.csv"));
        benchmark::DoNotOptimize(VeskUtil::loadSomeCSV("csv/material_master.csv"));
        benchmark::DoNotOptimize(VeskUtil::loadSomeCSV("csv/recipe_hint_master.csv"));
    }
    tearDownLaunch();
}
BENCHMARK(BM_LoadMasterTables)->Unit(benchmark::kMicrosecond);

// The whole creation of the global data at launch: tables, groups, share boost, defaults.
void BM_CreateGlobalData(benchmark::State& state) {
    if (!setUpLaunch(state))
        return;
    for (auto _ : state) {
        // The purge is inside the timed loop, so its cost is part of the reported figure.
        VeskGlobalData::purgeSharedManager();
        benchmark::DoNotOptimize(VeskGlobalData::sharedManager());
    }
    tearDownLaunch();
}
BENCHMARK(BM_CreateGlobalData)->Unit(benchmark::kMicrosecond);

}  // namespace
