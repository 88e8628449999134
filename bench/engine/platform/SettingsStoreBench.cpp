// One flushed write to the settings store, against what a plain settings file costs: the whole
// file rewritten for every write, once synced to the disk and once left to the system's cache.
// The store's flush commits its change but does not wait for the disk (it may be lost in a power
// cut, never half-written), so the fair peer is the rewrite without the sync; the synced one is
// what waiting for the disk costs. All hold the same hundred keys, the size of a saved game.
// Each write is timed on its own; the counters give the median and the slowest 1%.

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 100;

double storeMedianMicros = 0;

fs::path scratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tenkoro-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

std::string keyName(int i) {
    return "SAVED_KEY_BENCH_" + std::to_string(i % kKeys);
}

// Times one write, keeping its duration in microseconds.
template <class Write>
void timed(std::vector<double>& samples, Write write) {
    auto start = Clock::now();
    write();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
}

double percentile(std::vector<double> samples, double p) {
    if (samples.empty())
        return 0;
    auto at = samples.begin() + static_cast<long>(p * (samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

void report(benchmark::State& state, const std::vector<double>& samples) {
    state.counters["median_us"] = percentile(samples, 0.5);
    state.counters["p99_us"] = percentile(samples, 0.99);
}

void BM_SettingsStoreFlushedWrite(benchmark::State& state) {
    fs::path folder = scratchFolder();
    engine::SettingsStore store;
    if (!store.open((folder / "settings.sqlite").string()))
        state.SkipWithError("no store");
    for (int i = 0; i < kKeys; ++i)
        store.setString(keyName(i), "12_3@7_1@");
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        timed(samples, [&] {
            store.setInt(keyName(i), i);
            store.flush();
        });
        ++i;
    }
    store.close();
    fs::remove_all(folder);
    report(state, samples);
    storeMedianMicros = percentile(samples, 0.5);
}

void writeWholeFile(const fs::path& path, const std::map<std::string, std::string>& entries,
                    bool sync) {
    std::string text;
    for (const auto& [key, value] : entries)
        text += key + "=" + value + "\n";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        std::abort();
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::abort();
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

void BM_WholeFileRewrittenPerWrite(benchmark::State& state, bool sync) {
    fs::path folder = scratchFolder();
    fs::path path = folder / "settings.txt";
    std::map<std::string, std::string> entries;
    for (int i = 0; i < kKeys; ++i)
        entries[keyName(i)] = "12_3@7_1@";
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state) {
        timed(samples, [&] {
            entries[keyName(i)] = std::to_string(i);
            writeWholeFile(path, entries, sync);
        });
        ++i;
    }
    fs::remove_all(folder);
    report(state, samples);
    double median = percentile(samples, 0.5);
    if (storeMedianMicros > 0)
        state.counters["x_slower_than_store"] = median / storeMedianMicros;
}

}  // namespace

BENCHMARK(BM_SettingsStoreFlushedWrite)->Iterations(5000);
BENCHMARK_CAPTURE(BM_WholeFileRewrittenPerWrite, synced, true)->Iterations(500);
BENCHMARK_CAPTURE(BM_WholeFileRewrittenPerWrite, not_synced, false)->Iterations(5000);
BENCHMARK_MAIN();
