#include <benchmark/benchmark.h>

#include "engine/base/Log.h"

namespace {

// One line into a log whose recent lines are full (nobody has read them for a long session, or a
// host reply that logs a line per piece): the cost of a line must not grow with what is kept.
void BM_LogLineIntoAFullLog(benchmark::State& state) {
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    for (int i = 0; i < 20000; ++i)
        engine::Log::write("settings: a line that is kept for the driver to read");
    for (auto _ : state)
        engine::Log::write("purchase info: entry without a price skipped: \"@\"");
    engine::Log::takeRecent();
}
BENCHMARK(BM_LogLineIntoAFullLog);

}  // namespace
