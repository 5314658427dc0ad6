// The classic block scene mid-game, as the program runs it headless at 720 x 1280: frames while a piece is
// dragged over the board (shadow and line preview on every step) and a clear wave runs (goal: under 2 ms
// median a frame), and the executable's peak memory over such a game (goal: under 60 MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/puzzlebox_app/scene_bench_fixture.h"
#include "blockmodes/classic/rules/game_archive.h"

namespace {

// Rows 5-8 half full, row 9 a bar of three short of full; the tray holds that bar, a 3x3 square and a big
// corner.
std::string midGameArchive() {
    classic::GameArchive archive;
    archive.stage = BlockStage(10, 10);
    const char* rows[] = {"..........", "..........", "..........", "..........", "..........",
                          "#.#..##.#.", ".##.#..##.", "#..##.#..#", "##.#..##.#", "#######..."};
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (rows[r][c] == '#') archive.stage.at(r, c) = BlockCode::Block;
    archive.score = 1200;
    archive.basket = {{12, std::nullopt}, {31, std::nullopt}, {48, std::nullopt}};
    return archive.toJson();
}

// The bar drops into row 9 (its landing at about frame 60 starts the wave); from frame 62 the square is
// dragged slowly across the board.
scene_bench::SceneRun dragAndClearWave() {
    return {.label = "classic",
            .scene = "Q5_BNormal_Game",
            .texts = {{"KAVU_game_archive_new", midGameArchive()},
                      {"KAVU_bool_record", R"({"KAVU_game_guide":true})"}},
            .script =
                "at 30 drag-at 125 1080 597 1067 20\n"
                "at 62 drag-at 275 1080 300 560 60\n",
            .windowStart = 62,
            .windowEnd = 100};
}

void BM_ClassicFrame_DragAndClearWave(benchmark::State& state) {
    scene_bench::timeFrames(state, dragAndClearWave());
}
BENCHMARK(BM_ClassicFrame_DragAndClearWave)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The real executable through the same game to frame 160; reports its peak resident memory.
void BM_ClassicPeakMemory(benchmark::State& state) {
    const scene_bench::SceneRun run = dragAndClearWave();
    const scene_bench::ScratchFolder folder("classic_memory");
    double peak = 0;
    for (auto _ : state) {
        scene_bench::prepareFolder(run, folder.path());
        const auto child = scene_bench::runProgram({"--headless", "--scene", run.scene, "--frames", "160",
                                                    "--data-dir", folder.path().string(), "--script",
                                                    (folder.path() / "script.txt").string()});
        state.SetIterationTime(child.seconds);
        if (!child.exitedCleanly) {
            state.SkipWithError("the program failed");
            break;
        }
        peak = std::max(peak, child.peakMb);
    }
    state.counters["peakMB"] = peak;
}
BENCHMARK(BM_ClassicPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
