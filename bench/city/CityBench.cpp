#include <benchmark/benchmark.h>

#include "bench/core/BenchGame.h"
#include "src/city/CityEventView.h"
#include "src/city/CityScene.h"

namespace {

// A game well on: 200 hires and the eight companies unlocked, each with an event waiting.
void unlockEveryCompany() {
    for (int company = 1; company <= 8; ++company)
        BenchGame::store().setInt(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, company), 1);
    BenchGame::store().setInt(SAVED_KEY_TOTAL_HIRE_COUNT, 200);
}

// A tap on the city tab: the map, the eight buildings with their marks and counts, built.
void BM_OpenCity(benchmark::State& state) {
    BenchGame game("city_bench", TENKORO_ASSETS_DIR, CITY_CONTENT_DIR);
    unlockEveryCompany();
    for (auto _ : state) {
        engine::Ref<CityScene> city = CityScene::create();
        game.scene()->addChild(city);
        city->init(nullptr);
        city->removeFromParent();
    }
}
BENCHMARK(BM_OpenCity)->Unit(benchmark::kMillisecond);

// A tap on a company: its event's script read and parsed, and the first page laid out and run
// for a frame.
void BM_OpenCompanyEvent(benchmark::State& state) {
    BenchGame game("city_bench", TENKORO_ASSETS_DIR, CITY_CONTENT_DIR);
    unlockEveryCompany();
    IgnoringSink sink;
    for (auto _ : state) {
        engine::Ref<CityEventView> event =
            CityEventView::createWithParamParent({{"objId", 4}, {"isReborn", 1}}, &sink);
        game.scene()->addChild(event);
        engine::Director::shared().mainLoop(1.0 / 60);
        event->removeFromParent();
    }
}
BENCHMARK(BM_OpenCompanyEvent)->Unit(benchmark::kMillisecond);

}  // namespace
