// The picture-puzzle scene mid-drag, as the program runs it headless at 720 x 1280: frames while a piece of
// a 10 x 10 level is dragged slowly across the stage (its fit shadows redrawn on every step). Goal: under
// 2 ms a frame.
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

// Level 300 (10 x 10, the most pieces); from frame 40 the first basket piece crosses the stage.
constexpr const char* kScript = "at 40 drag-at 100 970 420 300 90\n";
constexpr int kWindowStart = 52;
constexpr int kWindowEnd = 125;

fs::path seededFolder() {
    fs::path dir = fs::temp_directory_path() / ("pb_puzzle_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::preferences().open(dir);
    eng::preferences().setString("KAVU_bool_record", R"({"KAVUPZ_game_guide":true})");
    eng::preferences().setString("KAVUPZ_cur_level", "299");
    eng::preferences().close();
    std::ofstream(dir / "script.txt") << kScript;
    return dir;
}

void BM_PuzzleFrame_MidDrag(benchmark::State& state) {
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
            options.scene = "Q5_BPuzzle_Game";
            options.frames = 1 << 30;
            options.dataDir = dir.string();
            options.script = (dir / "script.txt").string();
            options.seed = 3;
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
BENCHMARK(BM_PuzzleFrame_MidDrag)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
