// The jewel-target scene mid-game, as the program runs it headless at 720 x 1280: level 2500 (a dense board
// with iced jewels) while a piece is dragged slowly across the board, so every frame draws the shadow and
// the line preview over blocks, jewels and ice. Goal: under 2 ms a frame.
#include <benchmark/benchmark.h>

#include "bench/puzzlebox_app/scene_bench_fixture.h"

namespace {

// Level 2500 (the highest won level is 2499); from frame 40 a piece crosses the board.
void BM_JewelFrame_DragOverADenseBoard(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "jewel",
                                    .scene = "Q5_BTarget_Game",
                                    .seed = 5,
                                    .texts = {{"KAVUTG_unlock_level", "2499"},
                                              {"KAVUTG_bool_record", R"({"KAVUTG_game_guide":true})"}},
                                    .script = "at 40 drag-at 125 1080 600 420 80\n",
                                    .windowStart = 45,
                                    .windowEnd = 115});
}
BENCHMARK(BM_JewelFrame_DragOverADenseBoard)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
