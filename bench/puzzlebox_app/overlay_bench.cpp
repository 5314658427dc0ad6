// Goals, headless at 720 x 1280 on the software renderer:
//  - opening the settings panel from its template (load, build, first layout) with its first frame: < 2 ms;
//  - a frame of the demo screen with a toast and a coin flight running over it: < 2 ms.
#include <benchmark/benchmark.h>

#include "bench/puzzlebox_app/bench_program.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/common_init.h"
#include "framework/common_simple_tool.h"
#include "framework/set_panel.h"
#include "framework/ui_manager.h"

namespace {

using bench_program::BenchProgram;

void BM_OpenSettingsPanelAndDrawItsFirstFrame(benchmark::State& state) {
    BenchProgram bench(state, "Framework", "overlay_bench");
    if (!bench.started) return;
    auto& ui = VoskarSDK_UIManager::GetInstance();
    for (auto _ : state) {
        ui.ShowPanel<SetPanel>("SetPanel");
        bench.step(1);
        state.PauseTiming();
        bench.closePanel("SetPanel");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSettingsPanelAndDrawItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_DemoFrameWithAToastAndACoinFlight(benchmark::State& state) {
    BenchProgram bench(state, "Demo", "overlay_bench");
    if (!bench.started) return;
    VoskarSDK_CommonInit::Init("VoskarSDK", {});
    auto launch = [] {
        VoskarSDK_CommonSimpleTool::ShowToast("Coins received");
        VoskarSDK_CommonSimpleTool::ShowCoinAni(VoskarSDK_CoinAniNodeData({0, -2, 0}, {-3, 5.8f, 0}));
    };
    launch();
    bench.step(2);
    int frame = 0;
    for (auto _ : state) {
        // A new toast and flight every second keep both running in every measured frame.
        if (++frame % 60 == 0) launch();
        bench.step(1);
    }
}
BENCHMARK(BM_DemoFrameWithAToastAndACoinFlight)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// For comparison: a frame with the settings panel already open (drawing only, nothing opened).
void BM_FrameWithTheSettingsPanelOpen(benchmark::State& state) {
    BenchProgram bench(state, "Framework", "overlay_bench");
    if (!bench.started) return;
    VoskarSDK_UIManager::GetInstance().ShowPanel<SetPanel>("SetPanel");
    bench.step(30);
    for (auto _ : state) bench.step(1);
}
BENCHMARK(BM_FrameWithTheSettingsPanelOpen)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// For comparison: building the settings panel from its template, without drawing.
void BM_BuildSettingsPanelOnly(benchmark::State& state) {
    BenchProgram bench(state, "Framework", "overlay_bench");
    if (!bench.started) return;
    auto& ui = VoskarSDK_UIManager::GetInstance();
    for (auto _ : state) {
        ui.ShowPanel<SetPanel>("SetPanel");
        state.PauseTiming();
        bench.closePanel("SetPanel");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildSettingsPanelOnly)->Unit(benchmark::kMillisecond);

}  // namespace
