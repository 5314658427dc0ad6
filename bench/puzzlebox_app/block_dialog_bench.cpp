// Goal, headless at 720 x 1280 on the software renderer: a block dialog built from its template over its
// scene (build, start, first layout) with its first drawn frame: < 3 ms (the jewel result takes about 2 ms,
// the others under 1 ms). The dialogs are the hub's settings over the home screen and the jewel mode's result
// and challenge dialogs over its game; each is built as the loader builds it (an instance under the scene's
// canvas) and taken down untimed before the next.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/puzzlebox_app/bench_program.h"
#include "engine/core/world.h"

namespace {

using bench_program::BenchProgram;

void BM_OpenBlockDialogAndDrawItsFirstFrame(benchmark::State& state, const char* scene, const char* dialog) {
    BenchProgram bench(state, scene, "block_dialog_bench");
    if (!bench.started) return;
    eng::World& world = bench.program->world();
    const std::string shown = scene[0] ? scene : "Q5_BLOCK_Home";
    for (int frame = 0; world.activeSceneName() != shown && frame < 600; ++frame) bench.step(1);
    bench.step(150);  // the scene's entry motion is over
    eng::GameObject* canvas = world.find("Canvas");
    if (world.activeSceneName() != shown || !canvas) {
        state.SkipWithError("the scene did not come");
        return;
    }
    for (auto _ : state) {
        eng::GameObject* made = world.instantiate(dialog, canvas);
        bench.step(1);
        state.PauseTiming();
        if (made) world.destroyImmediate(made);
        bench.step(1);
        state.ResumeTiming();
        if (!made) {
            state.SkipWithError("the dialog was not built");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_OpenBlockDialogAndDrawItsFirstFrame, hub_settings, "", "Q5_BLOCK/prefab/setting")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenBlockDialogAndDrawItsFirstFrame, jewel_result, "Q5_BTarget_Game",
                  "Q5_BTarget/prefab/gameover")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenBlockDialogAndDrawItsFirstFrame, jewel_challenge, "Q5_BTarget_Game",
                  "Q5_BTarget/prefab/challOver")
    ->Unit(benchmark::kMillisecond);

}  // namespace
