// The breadth-first solver on the shipped levels: each iteration solves the next of the 2,400 boards, so the
// mean time is the average over all of them (goal: under 10 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/rules/wood_solver.h"

namespace {

std::vector<std::vector<savewood::WoodRecord>> shippedLevels() {
    std::vector<std::vector<savewood::WoodRecord>> levels;
    const std::filesystem::path folder =
        std::filesystem::path(PB_SOURCE_DIR) / "resources/Q5_BSaveWood/config";
    for (int first = 1; first <= savewood::kLevelCount; first += savewood::kLevelsPerFile) {
        const std::string name = savewood::levelFileName(first);
        std::ifstream in(folder / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& board : savewood::parseLevelFile(text.str(), name).boards)
            levels.push_back(savewood::parseLevel(board).woods);
    }
    return levels;
}

void BM_SolveShippedLevel(benchmark::State& state) {
    static const auto levels = shippedLevels();
    if (levels.size() != static_cast<size_t>(savewood::kLevelCount)) {
        state.SkipWithError("the level files did not load");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(savewood::solveLevel(levels[next]).moves);
        next = (next + 1) % levels.size();
    }
}
// A multiple of 2,400 iterations visits every level equally often.
BENCHMARK(BM_SolveShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(2 * savewood::kLevelCount);

// The hardest shipped board alone.
void BM_SolveLastLevel(benchmark::State& state) {
    static const auto levels = shippedLevels();
    for (auto _ : state) benchmark::DoNotOptimize(savewood::solveLevel(levels.back()).moves);
}
BENCHMARK(BM_SolveLastLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
