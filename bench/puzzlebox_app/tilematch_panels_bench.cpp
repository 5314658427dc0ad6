// Goal, headless at 720 x 1280 on the software renderer: a tile-match result panel opened from its template
// (load, build, first layout, its coin counter and stars) with its first frame drawn: < 3 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/program.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/common_init.h"
#include "framework/ui_manager.h"
#include "tilematch/level/result_panels.h"

namespace {

struct PanelBench {
    PanelBench(benchmark::State& state, const std::string& scene) {
        eng::setLogLevel(eng::LogLevel::Error);
        data =
            std::filesystem::temp_directory_path() / ("pb_tile_panels_bench_" + std::to_string(::getpid()));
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
    ~PanelBench() {
        program.reset();
        std::filesystem::remove_all(data);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) program->world().step(1 / 60.f);
    }
    void close(const char* name) {
        auto& ui = VoskarSDK_UIManager::GetInstance();
        if (auto* panel = ui.GetPanel(name)) program->world().destroyImmediate(&panel->gameObject());
        ui.RemovePanel(name);
        step(1);
    }
    std::filesystem::path data;
    std::unique_ptr<app::Program> program;
    bool started = false;
};

void BM_TileWinPanelFirstFrame(benchmark::State& state) {
    PanelBench bench(state, "Framework");
    if (!bench.started) return;
    VoskarSDK_CommonInit::Init("ZaPi", {});
    bench.step(1);
    for (auto _ : state) {
        VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_succesPanel>(
            "successPanel", [](ZaPi_succesPanel& panel) { panel.Init(); });
        bench.step(1);
        state.PauseTiming();
        bench.close("successPanel");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TileWinPanelFirstFrame)->Unit(benchmark::kMillisecond);

void BM_TileFailPanelFirstFrame(benchmark::State& state) {
    PanelBench bench(state, "Framework");
    if (!bench.started) return;
    VoskarSDK_CommonInit::Init("ZaPi", {});
    bench.step(1);
    for (auto _ : state) {
        VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_failPanel>("failPanel");
        bench.step(1);
        state.PauseTiming();
        bench.close("failPanel");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TileFailPanelFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
