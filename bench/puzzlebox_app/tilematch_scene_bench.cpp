// The tile-match game scene as the program runs it headless at 720 x 1280 on its largest level (map 24
// level 15: 150 tiles on six layers): frames while three tapped tiles fly into the bar over the full board,
// the same board at rest, and the board of that level built again (layers, tiles, fit, deal). Goals: under
// 1.5 ms a frame in flight and under 5 ms a build.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program.h"
#include "bench/puzzlebox_app/scene_bench_fixture.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/level/level_manager.h"

namespace {

const std::map<std::string, std::string> kLastLevelNext = {
    {"ZaPiFirstToGame", "1"}, {"ZaPicurrentLevel", R"({"level":14,"mapID":24})"}};

// The board is in play by about frame 60; three tiles of the top layer are tapped at frame 120 and fly
// for about 0.8 s.
void BM_TileMatchFrame_ThreeTilesInFlight(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "tilematch_flight",
                                    .scene = "ZaPi_Game",
                                    .texts = kLastLevelNext,
                                    .script = "at 120 tap Canvas/CubeManager/layer5/cube149\n"
                                              "at 121 tap Canvas/CubeManager/layer5/cube146\n"
                                              "at 122 tap Canvas/CubeManager/layer5/cube142\n",
                                    .windowStart = 128,
                                    .windowEnd = 160});
}
BENCHMARK(BM_TileMatchFrame_ThreeTilesInFlight)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_TileMatchFrame_AtRest(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "tilematch_rest",
                                    .scene = "ZaPi_Game",
                                    .texts = kLastLevelNext,
                                    .windowStart = 100,
                                    .windowEnd = 160});
}
BENCHMARK(BM_TileMatchFrame_AtRest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_TileMatchBuildLevel(benchmark::State& state) {
    const scene_bench::SceneRun run{
        .label = "tilematch_build", .scene = "ZaPi_Game", .texts = kLastLevelNext};
    eng::setLogLevel(run.logLevel);
    const scene_bench::ScratchFolder folder(run.label);
    scene_bench::prepareFolder(run, folder.path());
    auto program = std::make_unique<app::Program>(scene_bench::sceneOptions(run, folder.path()));
    if (!program->start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    int frame = 1;
    for (; frame < 90; ++frame) program->runFrame(frame);
    auto* level = ZaPi_LevelManager::instance.get();
    auto* board = ZaPi_CubeManager::instance.get();
    if (!level || !board) {
        state.SkipWithError("no board");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        level->clearCube();
        program->runFrame(frame++);  // the old tiles go
        state.ResumeTiming();
        benchmark::DoNotOptimize(board->initGame(15, 24));
    }
    state.counters["tiles"] = static_cast<double>(board->levelTiles().size());
}
BENCHMARK(BM_TileMatchBuildLevel)->Unit(benchmark::kMillisecond);

}  // namespace
