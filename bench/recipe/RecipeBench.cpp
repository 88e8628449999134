#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SettingsStore.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/recipe/RecipeHintDetailView.h"
#include "src/recipe/RecipeHintTableView.h"

namespace {

// The game's own content with every hint found, on a 640 x 1136 screen.
std::filesystem::path storeFolder() {
    return std::filesystem::temp_directory_path() / ("recipe_bench_" + std::to_string(getpid()));
}

bool setUp(benchmark::State& state) {
    engine::Log::setQuiet(true);
    engine::Clock::useVirtual(1700000000);
    engine::Director::shared().setWinSize({640, 1136});
    engine::Director::shared().setContentScaleFactor(1);
    engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR, RECIPE_CONTENT_DIR});
    if (!engine::FileUtils::exists("csv/recipe_hint_master.csv")) {
        state.SkipWithError("no csv/recipe_hint_master.csv in the game's content");
        return false;
    }
    std::filesystem::remove_all(storeFolder());
    engine::SettingsStore::shared().open((storeFolder() / "settings.sqlite").string());
    for (const engine::Value& hint : VeskGlobalData::sharedManager()->recipeHintTable) {
        int id = VeskUtil::intFieldAt(hint, 0);
        engine::SettingsStore::shared().setString(
            VeskUtil::numberedKey(SAVED_KEY_FOUND_RECIPE_HINT_LIST, id),
            std::to_string(1700000000 - id * 60));
    }
    return true;
}

void tearDown() {
    engine::Runtime::reset();
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}

// Opening the hint list: the rows sorted and the cells in sight built.
void BM_OpenHintList(benchmark::State& state) {
    if (!setUp(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(RecipeHintTableView::create({}, nullptr));
    tearDown();
}
BENCHMARK(BM_OpenHintList)->Unit(benchmark::kMicrosecond);

// Choosing a hint: its lines, red phrases and slots laid out (two hints in turn, since a line
// that keeps its text is not laid out again).
void BM_DrawHint(benchmark::State& state) {
    if (!setUp(state))
        return;
    engine::Ref<RecipeHintDetailView> view = RecipeHintDetailView::create(nullptr);
    int hint = 5;
    for (auto _ : state) {
        view->drawInit(hint);
        hint = hint == 5 ? 1 : 5;
    }
    view = nullptr;
    tearDown();
}
BENCHMARK(BM_DrawHint)->Unit(benchmark::kMicrosecond);

}  // namespace
