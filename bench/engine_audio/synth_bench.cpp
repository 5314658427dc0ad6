// Synth clips are rendered while a game loads, so their cost is start-up time. The default set should
// render in a few milliseconds; the music loop is the large one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/audio/clip_loader.h"

namespace {

// Benchmarks get no source-dir define; the build passes absolute paths, so find the set from here.
const std::string kAudioDir =
    (std::filesystem::path(__FILE__).parent_path() / "../../resources/common/audio/").string();

void BM_LoadDefaultEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* name :
             {"click", "pop", "coin", "clear", "combo", "place", "fail", "win", "star", "whoosh"}) {
            benchmark::DoNotOptimize(eng::loadClip(kAudioDir + name));
        }
    }
}
BENCHMARK(BM_LoadDefaultEffects)->Unit(benchmark::kMillisecond);

void BM_LoadMusicLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(eng::loadClip(kAudioDir + "bg"));
}
BENCHMARK(BM_LoadMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
