#include <benchmark/benchmark.h>

#include "bench/core/BenchGame.h"
#include "src/company/MyCompanyView.h"
#include "src/hunt/MaterialListTableView.h"

namespace {

// A player with money to spend who has held every word of the game.
void holdEveryWord() {
    BenchGame::store().setInt(SAVED_KEY_CURRENT_MONEY, 500000);
    BenchGame::holdEveryWord(3);
}

// The city's back-home button: my company with its four boards, the money and the close button.
void BM_OpenMyCompany(benchmark::State& state) {
    BenchGame game("company_bench", TENKORO_ASSETS_DIR, COMPANY_CONTENT_DIR);
    holdEveryWord();
    IgnoringSink sink;
    for (auto _ : state) {
        engine::Ref<MyCompanyView> company = MyCompanyView::create({}, &sink);
        game.scene()->addChild(company);
        company->removeFromParent();
    }
}
BENCHMARK(BM_OpenMyCompany)->Unit(benchmark::kMillisecond);

// The word shop opened from my company: every word held, sorted, and the rows in sight built.
void BM_OpenWordShop(benchmark::State& state) {
    BenchGame game("company_bench", TENKORO_ASSETS_DIR, COMPANY_CONTENT_DIR);
    holdEveryWord();
    IgnoringSink sink;
    engine::Ref<MyCompanyView> company = MyCompanyView::create({}, &sink);
    game.scene()->addChild(company);
    for (auto _ : state) {
        engine::Ref<MaterialListTableView> shop =
            MaterialListTableView::create({{"parent", engine::Ref<engine::Object>(company.get())},
                                           {"drawType", MaterialListTableView::kPurchaseMode},
                                           {"initViewType", MaterialListTableView::kFilterAll}},
                                          company.get());
        company->addChild(shop);
        shop->removeFromParent();
    }
}
BENCHMARK(BM_OpenWordShop)->Unit(benchmark::kMillisecond);

}  // namespace
