// Building a whole screen's template (objects, components and their fields, nested templates with their
// overrides) under an inactive object, so no script starts: the template builder's own cost for a screen.
// Goal: < 0.5 ms for each screen here (the hub's home takes about 0.08 ms, the jewel game about 0.12 ms).
// Each build is taken down untimed before the next.
#include <benchmark/benchmark.h>

#include "bench/puzzlebox_app/bench_program.h"
#include "engine/core/world.h"

namespace {

using bench_program::BenchProgram;

void BM_BuildScreenTemplate(benchmark::State& state, const char* screen) {
    BenchProgram bench(state, "", "screen_template_bench");
    if (!bench.started) return;
    eng::World& world = bench.program->world();
    // The home screen has come (a scene switch would take the scratch object down with the loading screen).
    for (int frame = 0; world.activeSceneName() != "Q5_BLOCK_Home" && frame < 600; ++frame) bench.step(1);
    bench.step(30);
    if (world.activeSceneName() != "Q5_BLOCK_Home") {
        state.SkipWithError("the home screen did not come");
        return;
    }
    eng::GameObject* scratch = world.createObject("ScreenTemplateBench");
    scratch->setActive(false);
    for (auto _ : state) {
        eng::GameObject* made = world.instantiate(screen, scratch);
        state.PauseTiming();
        if (made) world.destroyImmediate(made);
        bench.step(1);
        state.ResumeTiming();
        if (!made) {
            state.SkipWithError("the screen was not built");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_BuildScreenTemplate, hub_home, "Q5_BLOCK/scene/Home")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildScreenTemplate, jewel_game, "Q5_BTarget/scene/Q5_BTarget_Game")
    ->Unit(benchmark::kMillisecond);

}  // namespace
