// The jewel-target scene mid-game, as the program runs it headless at 720 x 1280: level 2500 (a dense board
// with iced jewels) while a piece is dragged slowly across the board, so every frame draws the shadow and
// the line preview over blocks, jewels and ice. Goal: under 2 ms a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/program.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kScript = "at 40 drag-at 125 1080 600 420 80\n";
constexpr int kWindowStart = 45;
constexpr int kWindowEnd = 115;

fs::path seededFolder() {
    fs::path dir = fs::temp_directory_path() / ("pb_jewel_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::preferences().open(dir);
    eng::preferences().setString("KAVUTG_unlock_level", "2499");
    eng::preferences().setString("KAVUTG_bool_record", R"({"KAVUTG_game_guide":true})");
    eng::preferences().close();
    std::ofstream(dir / "script.txt") << kScript;
    return dir;
}

void BM_JewelFrame_DragOverADenseBoard(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Warning);
    std::unique_ptr<app::Program> program;
    int frame = kWindowEnd + 1;
    for (auto _ : state) {
        if (frame > kWindowEnd) {
            state.PauseTiming();
            program.reset();
            const fs::path dir = seededFolder();
            app::ProgramOptions options;
            options.headless = true;
            options.scene = "Q5_BTarget_Game";
            options.frames = 1 << 30;
            options.dataDir = dir.string();
            options.script = (dir / "script.txt").string();
            options.seed = 5;
            program = std::make_unique<app::Program>(options);
            if (!program->start()) {
                state.SkipWithError("the program did not start");
                break;
            }
            for (frame = 1; frame < kWindowStart; ++frame) program->runFrame(frame);
            state.ResumeTiming();
        }
        program->runFrame(frame++);
    }
}
BENCHMARK(BM_JewelFrame_DragOverADenseBoard)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
