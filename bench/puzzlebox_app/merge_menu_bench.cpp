// The number-merge module menu as the program runs it headless at 720 x 1280: one frame with its timers,
// the pulsing mode button, the fading backgrounds and the skeletal decorations running.
#include <benchmark/benchmark.h>

#include "bench/puzzlebox_app/scene_bench_fixture.h"

namespace {

// Past the first second, when every decoration has started and the sprites are baked.
void BM_MergeMenuFrame(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "merge_menu",
                                    .scene = "Q5_3_2048_MainSence",
                                    .seed = std::nullopt,
                                    .windowStart = 90,
                                    .logLevel = eng::LogLevel::Error});
}
BENCHMARK(BM_MergeMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
