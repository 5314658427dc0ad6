// The nine-grid block scene mid-game, as the program runs it headless at 720 x 1280: frames while a piece
// is dragged over the board (shadow and line preview on every step) and a clear wave of a box and a row
// runs (goal: under 2 ms a frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/program.h"
#include "blockmodes/classic/rules/game_archive.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace {

namespace fs = std::filesystem;

// Rows 4-8 half full, the bottom-right box and row 8 a bar of three short of full; the tray holds that bar,
// a 3x3 square and a big corner.
std::string midGameArchive() {
    classic::GameArchive archive;
    archive.stage = BlockStage(9, 9);
    const char* rows[] = {".........", ".........", ".........", ".........", "#.#..##.#",
                          ".##.#..##", "#..##.###", "##.#..###", "######..."};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (rows[r][c] == '#') archive.stage.at(r, c) = BlockCode::Block;
    archive.score = 1200;
    archive.basket = {{10, std::nullopt}, {31, std::nullopt}, {48, std::nullopt}};
    return archive.toJson();
}

// The bar drops onto row 8 (its landing at about frame 60 starts the wave); from frame 62 the square is
// dragged slowly across the board.
constexpr const char* kScript =
    "at 30 drag-at 125 1080 588 1065 20\n"
    "at 62 drag-at 275 1080 300 560 60\n";
constexpr int kWindowStart = 62;
constexpr int kWindowEnd = 100;

fs::path seededFolder() {
    fs::path dir = fs::temp_directory_path() / ("pb_ninegrid_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::preferences().open(dir);
    eng::preferences().setString("KAVUSD_game_archive", midGameArchive());
    eng::preferences().setString("KAVUSD_bool_record", R"({"KAVUSD_game_guide":true})");
    eng::preferences().close();
    std::ofstream(dir / "script.txt") << kScript;
    return dir;
}

void BM_NineGridFrame_DragAndClearWave(benchmark::State& state) {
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
            options.scene = "Q5_BSudoku_Game";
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
BENCHMARK(BM_NineGridFrame_DragAndClearWave)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
