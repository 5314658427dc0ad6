// The number-merge board as the program runs it headless at 720 x 1280: frames while a chain of four merges
// plays (slides, pops, score tips, rising columns), on a board of 27 pieces (goal: under 2 ms a frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/program.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "numbermerge/board_game.h"

namespace {

namespace fs = std::filesystem;

// Column 0 a ladder that one 256 folds up into 4096; columns 1-4 alternate large values that never merge.
constexpr const char* kLadderBoard =
    "[[2048,8192,32768,8192,32768],[1024,16384,65536,16384,65536],[512,8192,32768,8192,32768],[256,16384,"
    "65536,16384,65536],[0,8192,32768,8192,32768],[0,16384,65536,16384,65536],[0,8192,32768,8192,32768],[0,0,"
    "0,0,0]]";

// The saved game is continued, then, once the opening sweep has let the board take touches, a 256 is shot
// into column 0.
constexpr const char* kScript =
    "at 30 tap Canvas/Q5_3_2048_ContinueLayer/Window/yes\n"
    "at 160 tap-at 136 600\n";
constexpr int kShotFrame = 160;

fs::path seededFolder() {
    fs::path dir = fs::temp_directory_path() / ("pb_merge_board_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::preferences().open(dir);
    eng::preferences().setString("Q5_3_2048_3_MapInfo", kLadderBoard);
    eng::preferences().setString("Q5_3_2048_3_firstsign", "0");
    eng::preferences().setInt("Q5_3_2048_3_MainTypeNum", 256);
    eng::preferences().setInt("Q5_3_2048_3_SecondTypeNum", 2);
    eng::preferences().close();
    std::ofstream(dir / "script.txt") << kScript;
    return dir;
}

// The chain runs from the shot until the board takes shots again or the reward panel opens.
bool chainRunning() {
    const Q5_3_2048_3_Game1* game = Q5_3_2048_3_Game1::instance;
    return game && !game->canFire && !game->haveLayer;
}

void BM_MergeBoardFrame_ChainAnimating(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Error);
    const fs::path dir = seededFolder();
    app::ProgramOptions options;
    options.headless = true;
    options.scene = "Q5_3_2048_3_Game";
    options.frames = 1 << 30;
    options.dataDir = dir.string();
    options.script = (dir / "script.txt").string();
    options.seed = 5;
    std::unique_ptr<app::Program> program;
    int frame = 0;
    int chains = 0;
    for (auto _ : state) {
        if (!program || !chainRunning()) {
            state.PauseTiming();
            program.reset();
            seededFolder();
            program = std::make_unique<app::Program>(options);
            if (!program->start()) {
                state.SkipWithError("the program did not start");
                break;
            }
            for (frame = 1; frame <= kShotFrame + 1; ++frame) program->runFrame(frame);
            if (!chainRunning()) {
                state.SkipWithError("the shot started no chain");
                break;
            }
            ++chains;
            state.ResumeTiming();
        }
        program->runFrame(frame++);
    }
    program.reset();
    fs::remove_all(dir);
    state.counters["chains"] = chains;
}
BENCHMARK(BM_MergeBoardFrame_ChainAnimating)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
