// The classic block scene mid-game, as the program runs it headless at 720 x 1280: frames while a piece is
// dragged over the board (shadow and line preview on every step) and a clear wave runs (goal: under 2 ms
// median a frame), and the executable's peak memory over such a game (goal: under 60 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "blockmodes/classic/rules/game_archive.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace {

namespace fs = std::filesystem;

// Rows 5-8 half full, row 9 a bar of three short of full; the tray holds that bar, a 3x3 square and a big
// corner.
std::string midGameArchive() {
    classic::GameArchive archive;
    archive.stage = BlockStage(10, 10);
    const char* rows[] = {"..........", "..........", "..........", "..........", "..........",
                          "#.#..##.#.", ".##.#..##.", "#..##.#..#", "##.#..##.#", "#######..."};
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (rows[r][c] == '#') archive.stage.at(r, c) = BlockCode::Block;
    archive.score = 1200;
    archive.basket = {{12, std::nullopt}, {31, std::nullopt}, {48, std::nullopt}};
    return archive.toJson();
}

// The bar drops into row 9 (its landing at about frame 60 starts the wave); from frame 62 the square is
// dragged slowly across the board.
constexpr const char* kScript =
    "at 30 drag-at 125 1080 597 1067 20\n"
    "at 62 drag-at 275 1080 300 560 60\n";
constexpr int kWindowStart = 62;
constexpr int kWindowEnd = 100;

fs::path seededFolder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("pb_classic_bench_" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::preferences().open(dir);
    eng::preferences().setString("KAVU_game_archive_new", midGameArchive());
    eng::preferences().setString("KAVU_bool_record", R"({"KAVU_game_guide":true})");
    eng::preferences().close();
    std::ofstream(dir / "script.txt") << kScript;
    return dir;
}

app::ProgramOptions options(const fs::path& dir) {
    app::ProgramOptions options;
    options.headless = true;
    options.scene = "Q5_BNormal_Game";
    options.frames = 1 << 30;
    options.dataDir = dir.string();
    options.script = (dir / "script.txt").string();
    options.seed = 3;
    return options;
}

void BM_ClassicFrame_DragAndClearWave(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Warning);
    std::unique_ptr<app::Program> program;
    int frame = kWindowEnd + 1;
    for (auto _ : state) {
        if (frame > kWindowEnd) {
            state.PauseTiming();
            program.reset();
            program = std::make_unique<app::Program>(options(seededFolder("frame")));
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
BENCHMARK(BM_ClassicFrame_DragAndClearWave)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The real executable through the same game to frame 160; reports its peak resident memory.
void BM_ClassicPeakMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const fs::path dir = seededFolder("memory");
        const std::string script = (dir / "script.txt").string();
        const std::string data = dir.string();
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl(PB_PROGRAM, PB_PROGRAM, "--headless", "--scene", "Q5_BNormal_Game", "--frames", "160",
                    "--data-dir", data.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
        peak = std::max(peak, usage.ru_maxrss / 1024.0);
    }
    state.counters["peakMB"] = peak;
}
BENCHMARK(BM_ClassicPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
