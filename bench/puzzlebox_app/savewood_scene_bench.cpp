// The save-the-wood scene as the program runs it headless at 720 x 1280: frames while a wood is dragged
// slowly along its axis over level 1, every step swept against the other woods (goal: under 2 ms a frame).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/puzzlebox_app/scene_bench_fixture.h"
#include "blockmodes/savewood/rules/wood_geometry.h"
#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/rules/wood_solver.h"

namespace {

namespace fs = std::filesystem;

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

void BM_SaveWoodFrame_Drag(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "savewood",
                                    .scene = "Q5_BSaveWood_Game",
                                    .texts = {{"KAVU_bool_record", R"({"VOPR_game_guide":true})"}},
                                    .script = dragScript(),
                                    .windowStart = 110,
                                    .windowEnd = 160});
}
BENCHMARK(BM_SaveWoodFrame_Drag)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
