// Loading one jewel level: reading its file of 50 records, parsing it and checking the record played.
// Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "blockmodes/jewel/rules/jewel_level.h"
#include "engine/core/file_io.h"

namespace {

std::string levelFile(int level) {
    return std::string(PB_SOURCE_DIR) + "/resources/" + jewel::levelFilePath(level) + ".json";
}

void BM_LoadJewelLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::string path = levelFile(level);
    for (auto _ : state) {
        auto text = eng::readFile(path);
        auto record = jewel::parseLevelEntry(*text.bytes, path, jewel::levelEntry(level));
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_LoadJewelLevel)->Arg(1)->Arg(2500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
