// The nine-grid block scene mid-game, as the program runs it headless at 720 x 1280: frames while a piece
// is dragged over the board (shadow and line preview on every step) and a clear wave of a box and a row
// runs (goal: under 2 ms a frame).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/puzzlebox_app/scene_bench_fixture.h"
#include "blockmodes/classic/rules/game_archive.h"

namespace {

// Rows 4-8 half full, the bottom-right box and row 8 a bar of three short of full; the tray holds that bar,
// a 3x3 square and a big corner.
std::string midGameArchive() {
    classic::GameArchive archive;
    archive.stage = BlockStage(9, 9);
    const char* rows[] = {".........", ".........", ".........", ".........", "#.#..##.#",
                          ".##.#..##", "#..##.###", "##.#..###", "######..."};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (rows[r][c] == '#') archive.stage.at(r, c) = BlockCode::Block;
    archive.score = 1200;
    archive.basket = {{10, std::nullopt}, {31, std::nullopt}, {48, std::nullopt}};
    return archive.toJson();
}

// The bar drops onto row 8 (its landing at about frame 60 starts the wave); from frame 62 the square is
// dragged slowly across the board.
void BM_NineGridFrame_DragAndClearWave(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "ninegrid",
                                    .scene = "Q5_BSudoku_Game",
                                    .texts = {{"KAVUSD_game_archive", midGameArchive()},
                                              {"KAVUSD_bool_record", R"({"KAVUSD_game_guide":true})"}},
                                    .script = "at 30 drag-at 125 1080 588 1065 20\n"
                                              "at 62 drag-at 275 1080 300 560 60\n",
                                    .windowStart = 62,
                                    .windowEnd = 100});
}
BENCHMARK(BM_NineGridFrame_DragAndClearWave)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
