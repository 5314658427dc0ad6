// Goals, headless at 720 x 1280 on the software renderer:
//  - opening the settings panel from its template (load, build, first layout) with its first frame: < 2 ms;
//  - a frame of the demo screen with a toast and a coin flight running over it: < 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/program.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/common_init.h"
#include "framework/common_simple_tool.h"
#include "framework/set_panel.h"
#include "framework/ui_manager.h"

namespace {

struct BenchProgram {
    // A program that does not start marks the benchmark skipped.
    BenchProgram(benchmark::State& state, const std::string& scene) {
        eng::setLogLevel(eng::LogLevel::Error);
        data = std::filesystem::temp_directory_path() / ("pb_overlay_bench_" + std::to_string(::getpid()));
        app::ProgramOptions options;
        options.headless = true;
        options.scene = scene;
        options.lang = "en";
        options.dataDir = data.string();
        program = std::make_unique<app::Program>(options);
        started = program->start();
        if (started)
            step(3);
        else
            state.SkipWithError("the program did not start");
    }
    ~BenchProgram() {
        program.reset();
        std::filesystem::remove_all(data);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) program->world().step(1 / 60.f);
    }
    // Takes the settings panel down at once and lets a frame pass, so the next open builds it afresh.
    void closeSettingsPanel() {
        auto& ui = VoskarSDK_UIManager::GetInstance();
        if (auto* panel = ui.GetPanel("SetPanel")) program->world().destroyImmediate(&panel->gameObject());
        ui.RemovePanel("SetPanel");
        step(1);
    }
    std::filesystem::path data;
    std::unique_ptr<app::Program> program;
    bool started = false;
};

void BM_OpenSettingsPanelAndDrawItsFirstFrame(benchmark::State& state) {
    BenchProgram bench(state, "Framework");
    if (!bench.started) return;
    auto& ui = VoskarSDK_UIManager::GetInstance();
    for (auto _ : state) {
        ui.ShowPanel<SetPanel>("SetPanel");
        bench.step(1);
        state.PauseTiming();
        bench.closeSettingsPanel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSettingsPanelAndDrawItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_DemoFrameWithAToastAndACoinFlight(benchmark::State& state) {
    BenchProgram bench(state, "Demo");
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
    BenchProgram bench(state, "Framework");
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
    BenchProgram bench(state, "Framework");
    if (!bench.started) return;
    auto& ui = VoskarSDK_UIManager::GetInstance();
    for (auto _ : state) {
        ui.ShowPanel<SetPanel>("SetPanel");
        state.PauseTiming();
        bench.closeSettingsPanel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildSettingsPanelOnly)->Unit(benchmark::kMillisecond);

}  // namespace
