// The bubble game scene as the program runs it headless at 720 x 1280: frames while a shot flies over a full
// board (level 1901: twelve rows, 104 balls), frames of that board at rest, and the frames around the jump
// from the module's loading step into the game. Goals: under 1.5 ms, under 0.8 ms and under 30 ms.
#include <benchmark/benchmark.h>

#include "bench/puzzlebox_app/scene_bench_fixture.h"

namespace {

constexpr const char* kFullBoardLevel = "1901";

// The board stands by about frame 80; the drag releases at frame 162 and the ball flies until about 185.
void BM_BubbleFrame_ShotInFlight(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "bubble_flight",
                                    .scene = "Q5_07_MoTaVe_Game",
                                    .texts = {{"Q5_07_MoTaVetempLV", kFullBoardLevel}},
                                    .script = "at 150 drag-at 360 960 250 300 12\n",
                                    .windowStart = 163,
                                    .windowEnd = 180});
}
BENCHMARK(BM_BubbleFrame_ShotInFlight)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_BubbleFrame_AtRest(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "bubble_rest",
                                    .scene = "Q5_07_MoTaVe_Game",
                                    .texts = {{"Q5_07_MoTaVetempLV", kFullBoardLevel}},
                                    .windowStart = 200,
                                    .windowEnd = 260});
}
BENCHMARK(BM_BubbleFrame_AtRest)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The loading bar is full on frame 50, which switches to the game scene; frame 51 is the game's first
// update (its spare views are made then).
void BM_BubbleFrame_FirstAfterJump(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "bubble_jump",
                                    .scene = "Q5_07_MoTaVe_Loading",
                                    .texts = {{"Q5_07_MoTaVetempLV", kFullBoardLevel}},
                                    .windowStart = 50,
                                    .windowEnd = 51});
}
BENCHMARK(BM_BubbleFrame_FirstAfterJump)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
