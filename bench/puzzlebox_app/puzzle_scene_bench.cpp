// The picture-puzzle scene mid-drag, as the program runs it headless at 720 x 1280: frames while a piece of
// a 10 x 10 level is dragged slowly across the stage (its fit shadows redrawn on every step). Goal: under
// 2 ms a frame.
#include <benchmark/benchmark.h>

#include "bench/puzzlebox_app/scene_bench_fixture.h"

namespace {

// Level 300 (10 x 10, the most pieces); from frame 40 the first basket piece crosses the stage.
void BM_PuzzleFrame_MidDrag(benchmark::State& state) {
    scene_bench::timeFrames(
        state, {.label = "puzzle",
                .scene = "Q5_BPuzzle_Game",
                .texts = {{"KAVU_bool_record", R"({"KAVUPZ_game_guide":true})"}, {"KAVUPZ_cur_level", "299"}},
                .script = "at 40 drag-at 100 970 420 300 90\n",
                .windowStart = 52,
                .windowEnd = 125});
}
BENCHMARK(BM_PuzzleFrame_MidDrag)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
