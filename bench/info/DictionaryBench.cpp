#include <benchmark/benchmark.h>

#include "bench/core/BenchGame.h"
#include "src/info/DictionaryListView.h"

namespace {

// A player who has met every student and held every word, so every entry of a page is drawn
// as found.
void meetEverything() {
    for (const engine::Value& student : VeskGlobalData::sharedManager()->characterTable)
        BenchGame::store().setInt(
            VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, VeskUtil::intFieldAt(student, 0)), 2);
    BenchGame::holdEveryWord(1);
}

// A tap on the student or the word dictionary of the info tab: the share found counted over the
// whole master and the first page's entries built. Argument: 1 students, 2 words.
void BM_OpenDictionary(benchmark::State& state) {
    BenchGame game("info_bench", TENKORO_ASSETS_DIR, INFO_CONTENT_DIR);
    meetEverything();
    IgnoringSink sink;
    for (auto _ : state) {
        engine::Ref<DictionaryListView> book =
            DictionaryListView::create({{"drawType", static_cast<int>(state.range(0))}}, &sink);
        game.scene()->addChild(book);
        book->removeFromParent();
    }
}
BENCHMARK(BM_OpenDictionary)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
