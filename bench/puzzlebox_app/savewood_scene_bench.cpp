// The save-the-wood scene as the program runs it headless at 720 x 1280: frames while a wood is dragged
// slowly along its axis over level 1, every step swept against the other woods (goal: under 2 ms a frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/program.h"
#include "blockmodes/savewood/rules/wood_geometry.h"
#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/rules/wood_solver.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWindowStart = 110;
constexpr int kWindowEnd = 160;

// The board's top-left corner on the canvas (origin at the centre, y up) and its scale, as script points.
std::string scriptPoint(eng::Vec2 board) {
    const float x = -324 + 0.8f * board.x;
    const float y = 344 + 0.8f * board.y;
    return std::to_string(std::lround(360 + x)) + " " + std::to_string(std::lround(640 - y));
}

// From frame 100 the wood of the solver's first move is dragged most of a cell toward its goal and back.
std::string dragScript() {
    std::ifstream in(fs::path(PB_RESOURCE_ROOT) / "Q5_BSaveWood/config/1_240.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto woods = savewood::parseLevel(savewood::parseLevelFile(text.str(), "1_240").boards.at(0)).woods;
    const savewood::WoodMove move = savewood::solveLevel(woods).path.at(0);
    const savewood::WoodBox box = savewood::restBox(woods[move.wood]);
    const float sign = move.to > move.from ? 1.0f : -1.0f;
    const eng::Vec2 along =
        box.axis == savewood::Axis::Heng ? eng::Vec2{sign * 110, 0} : eng::Vec2{0, -sign * 110};
    return "at 100 drag-at " + scriptPoint(box.centre) + " " + scriptPoint(box.centre + along) + " 70\n";
}

fs::path seededFolder() {
    fs::path dir = fs::temp_directory_path() / ("pb_savewood_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::preferences().open(dir);
    eng::preferences().setString("KAVU_bool_record", R"({"VOPR_game_guide":true})");
    eng::preferences().close();
    std::ofstream(dir / "script.txt") << dragScript();
    return dir;
}

void BM_SaveWoodFrame_Drag(benchmark::State& state) {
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
            options.scene = "Q5_BSaveWood_Game";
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
BENCHMARK(BM_SaveWoodFrame_Drag)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
