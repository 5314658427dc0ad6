// The number-merge board as the program runs it headless at 720 x 1280: frames while a chain of four merges
// plays (slides, pops, score tips, combo ribbons, rising columns) on a board of 32 pieces with the loss
// warning on (goal: under 2 ms a frame). Each chain starts from the same saved game, reloaded in the running
// program as a player's next visit would; one chain is played untimed first, so every picture has been drawn
// once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "bench/puzzlebox_app/scene_bench_fixture.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "numbermerge/board_game.h"
#include "numbermerge/board_panels.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kScene = "Q5_3_2048_3_Game";
// Column 0 a ladder that one 256 folds up into 4096; columns 1-4 alternate large values that never merge.
constexpr const char* kLadderBoard =
    "[[2048,8192,32768,8192,32768],[1024,16384,65536,16384,65536],[512,8192,32768,8192,32768],[256,16384,"
    "65536,16384,65536],[0,8192,32768,8192,32768],[0,16384,65536,16384,65536],[0,8192,32768,8192,32768],[0,0,"
    "0,0,0]]";
// The opening sweep of the columns keeps the board from taking touches for a little under two seconds.
constexpr int kOpeningFrames = 130;

// The chain runs from the shot until the board takes shots again or the reward panel opens.
bool chainRunning() {
    const Q5_3_2048_3_Game1* game = Q5_3_2048_3_Game1::instance;
    return game && !game->canFire && !game->haveLayer;
}

// The saved game stored again and the board scene loaded on it: the continue offer taken, the opening
// played, then a 256 shot into column 0. False when no chain started.
bool startChain(app::Program& program, int& frame) {
    auto& store = eng::preferences();
    store.setString("Q5_3_2048_3_MapInfo", kLadderBoard);
    store.setString("Q5_3_2048_3_MapHveCoinInfo", "");
    store.setString("Q5_3_2048_3_AgainGame", "0");
    store.setString("Q5_3_2048_3_CompoundomNumArr", "[]");
    store.setInt("Q5_3_2048_3_GameScoreNum", 100);
    store.setInt("Q5_3_2048_3_MainTypeNum", 256);
    store.setInt("Q5_3_2048_3_SecondTypeNum", 2);
    program.world().loadScene(kScene);
    for (int i = 0; i < 5; ++i) program.runFrame(frame++);
    eng::GameObject* offer = program.world().find("Canvas/Q5_3_2048_ContinueLayer");
    auto* layer = offer ? offer->getComponent<Q5_3_2048_ContinueLayer>() : nullptr;
    if (!layer) return false;
    layer->clickBtn("yes");
    for (int i = 0; i < kOpeningFrames; ++i) program.runFrame(frame++);
    if (!Q5_3_2048_3_Game1::instance) return false;
    Q5_3_2048_3_Game1::instance->firePiece(0);
    program.runFrame(frame++);
    return chainRunning();
}

void BM_MergeBoardFrame_ChainAnimating(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Error);
    const scene_bench::ScratchFolder scratch("merge_board");
    const fs::path& dir = scratch.path();
    eng::preferences().open(dir);
    eng::preferences().setString("Q5_3_2048_3_firstsign", "0");
    eng::preferences().close();
    app::ProgramOptions options;
    options.headless = true;
    options.scene = kScene;
    options.frames = 1 << 30;
    options.dataDir = dir.string();
    options.seed = 5;
    int chains = 0;
    {
        app::Program program(options);
        int frame = 1;
        if (!program.start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        bool started = startChain(program, frame);
        while (started && chainRunning()) program.runFrame(frame++);
        for (auto _ : state) {
            if (!chainRunning()) {
                state.PauseTiming();
                started = startChain(program, frame);
                state.ResumeTiming();
                if (!started) {
                    state.SkipWithError("the shot started no chain");
                    break;
                }
                ++chains;
            }
            program.runFrame(frame++);
        }
    }
    state.counters["chains"] = chains;
}
BENCHMARK(BM_MergeBoardFrame_ChainAnimating)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
