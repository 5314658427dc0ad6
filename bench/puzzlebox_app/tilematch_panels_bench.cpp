// Goal, headless at 720 x 1280 on the software renderer: a tile-match result panel opened from its template
// (load, build, first layout, its coin counter and stars) with its first frame drawn: < 3 ms.
#include <benchmark/benchmark.h>

#include "bench/puzzlebox_app/bench_program.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/common_init.h"
#include "framework/ui_manager.h"
#include "tilematch/level/result_panels.h"

namespace {

using bench_program::BenchProgram;

void BM_TileWinPanelFirstFrame(benchmark::State& state) {
    BenchProgram bench(state, "Framework", "tile_panels_bench");
    if (!bench.started) return;
    VoskarSDK_CommonInit::Init("ZaPi", {});
    bench.step(1);
    for (auto _ : state) {
        VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_succesPanel>(
            "successPanel", [](ZaPi_succesPanel& panel) { panel.Init(); });
        bench.step(1);
        state.PauseTiming();
        bench.closePanel("successPanel");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TileWinPanelFirstFrame)->Unit(benchmark::kMillisecond);

void BM_TileFailPanelFirstFrame(benchmark::State& state) {
    BenchProgram bench(state, "Framework", "tile_panels_bench");
    if (!bench.started) return;
    VoskarSDK_CommonInit::Init("ZaPi", {});
    bench.step(1);
    for (auto _ : state) {
        VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_failPanel>("failPanel");
        bench.step(1);
        state.PauseTiming();
        bench.closePanel("failPanel");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TileFailPanelFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
