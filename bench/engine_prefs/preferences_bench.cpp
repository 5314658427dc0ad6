// Cost of a frame's writes: set calls land in memory, then one commit writes the changed keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace {

constexpr int kSetCalls = 100000;

struct BenchDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() / eng::cat("prefs_bench_", getpid());
    BenchDir() { std::filesystem::remove_all(path); }
    ~BenchDir() { std::filesystem::remove_all(path); }
};

std::vector<std::string> makeKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(eng::cat("Game_level_", i, "_best"));
    return keys;
}

// 100,000 set calls spread over `range(0)` distinct keys, then the frame's commit. Every call stores a value
// that differs from the last frame's, so none is skipped as unchanged.
void setCallsThenCommit(benchmark::State& state) {
    BenchDir dir;
    const auto keys = makeKeys(static_cast<int>(state.range(0)));
    const std::string texts[] = {"value_even", "value_odd"};
    eng::Preferences store;
    if (!store.open(dir.path)) state.SkipWithError("cannot open the store");
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kSetCalls; ++i) {
            const std::string& key = keys[static_cast<std::size_t>(i) % keys.size()];
            if (i % 2 == 0) {
                store.setInt(key, round + i);
            } else {
                store.setString(key, texts[round % 2]);
            }
        }
        if (!store.commit()) state.SkipWithError("commit failed");
    }
    state.counters["keys_written"] = static_cast<double>(keys.size());
}
BENCHMARK(setCallsThenCommit)->Arg(100000)->Arg(1000)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The common frame: nothing changed, commit must be free.
void emptyCommit(benchmark::State& state) {
    BenchDir dir;
    eng::Preferences store;
    if (!store.open(dir.path)) state.SkipWithError("cannot open the store");
    store.setInt("a", 1);
    store.commit();
    for (auto _ : state) benchmark::DoNotOptimize(store.commit());
}
BENCHMARK(emptyCommit);

void getInt(benchmark::State& state) {
    eng::Preferences store;
    const auto keys = makeKeys(1000);
    for (std::size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int>(i));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt(keys[i++ % keys.size()]));
}
BENCHMARK(getInt);

// Start-up: open a file of 10,000 keys (integrity check, schema check, load).
void openFile(benchmark::State& state) {
    BenchDir dir;
    {
        eng::Preferences store;
        store.open(dir.path);
        for (const auto& key : makeKeys(10000)) store.setString(key, std::string(40, 'v'));
    }
    for (auto _ : state) {
        eng::Preferences store;
        benchmark::DoNotOptimize(store.open(dir.path));
    }
}
BENCHMARK(openFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    eng::setLogLevel(eng::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
