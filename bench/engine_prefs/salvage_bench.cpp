// Goal: opening a 1,000-key store with one damaged page (move aside, salvage row by row, write the fresh
// file) takes under 200 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/damaged_page_support.h"

namespace {

// Opening repairs the store on disk, so a damaged file serves for one iteration only. The damaged
// bytes are therefore kept in memory and written back before each timed open.
void salvageOneDamagedPage(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / eng::cat("prefs_salvage_bench_", getpid());
    fs::remove_all(dir);
    prefs_test::writeKeys(dir, 1000);
    const fs::path file = dir / eng::Preferences::kFileName;
    auto leaves = prefs_test::leafPages(file);
    // With at least three leaves the middle one (index 1 of 3) has an intact neighbour on both
    // sides.
    if (leaves.size() < 3) {
        state.SkipWithError("the store has too few pages");
        return;
    }
    prefs_test::damagePage(file, leaves[leaves.size() / 2]);
    const std::string damaged = prefs_test::readAll(file);
    // The returned sink is kept in `quiet` and put back after the loop.
    auto quiet = eng::setLogSink({});
    eng::setLogLevel(eng::LogLevel::Error);
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Also clears what the previous salvage left beside the store.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file, std::ios::binary) << damaged;
        state.ResumeTiming();
        eng::Preferences store;
        store.open(dir);
        // Overwritten each time: the counter shows how many of the 1,000 keys the last salvage
        // kept.
        kept = store.entries().size();
        store.close();
    }
    eng::setLogLevel(eng::LogLevel::Info);
    eng::setLogSink(quiet);
    state.counters["kept_keys"] = static_cast<double>(kept);
    fs::remove_all(dir);
}
BENCHMARK(salvageOneDamagedPage)->Unit(benchmark::kMillisecond);

}  // namespace
