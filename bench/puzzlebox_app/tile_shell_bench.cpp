// The tile-match shell's scenes as the program runs them headless at 720 x 1280. Goals: the home's and the
// map's first frames after a jump to them (the frame that builds the scene and the first it draws) under
// 30 ms each; a frame of the map while the player scrolls it under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "bench/puzzlebox_app/scene_bench_fixture.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

app::ProgramOptions startOn(const std::string& scene, const fs::path& data) {
    app::ProgramOptions options;
    options.headless = true;
    options.frames = 1 << 30;
    options.dataDir = data.string();
    options.seed = 1;
    options.scene = scene;
    return options;
}

// From one shell scene to the other: the frame of the switch and the first frame of the new scene, timed
// together, after the first scene has settled (its pictures baked, so the timing is the new scene's own).
void jumpFrames(benchmark::State& state, const std::string& from, const std::string& to) {
    eng::setLogLevel(eng::LogLevel::Error);
    scene_bench::ScratchFolder folder("tile_shell_jump_" + to);
    // A first run paints the pictures into the data folder's picture cache, as any earlier start has.
    {
        app::Program warm(startOn(to, folder.path()));
        if (warm.start())
            for (int frame = 1; frame < 10; ++frame) warm.runFrame(frame);
    }
    double worstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app::Program program(startOn(from, folder.path()));
        if (!program.start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        int frame = 1;
        for (; frame < 40; ++frame) program.runFrame(frame);
        program.world().loadScene(to);
        state.ResumeTiming();
        const auto begin = Clock::now();
        program.runFrame(frame++);
        program.runFrame(frame++);
        worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        state.PauseTiming();
        if (program.world().activeSceneName() != to) state.SkipWithError("the jump did not arrive");
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worstMs;
}

void BM_TileHomeFirstFramesAfterJump(benchmark::State& state) {
    jumpFrames(state, "ZaPi_Map", "ZaPi_Home");
}
BENCHMARK(BM_TileHomeFirstFramesAfterJump)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_TileMapFirstFramesAfterJump(benchmark::State& state) {
    jumpFrames(state, "ZaPi_Home", "ZaPi_Map");
}
BENCHMARK(BM_TileMapFirstFramesAfterJump)->Unit(benchmark::kMillisecond)->Iterations(8);

// A frame while a finger drags the map up and down the journey: the pictures move, and the recycling list
// moves a picture to the other end as one leaves its band.
void BM_TileMapScrollFrame(benchmark::State& state) {
    std::string script;
    for (int k = 0; k < 12; ++k) {
        const int at = 30 + k * 70;
        script += "at " + std::to_string(at) + " drag-at 360 " + (k % 2 ? "300 360 1000" : "1000 360 300") +
                  " 60\n";
    }
    scene_bench::timeFrames(state, {.label = "tile_map_scroll",
                                    .scene = "ZaPi_Map",
                                    .script = script,
                                    .windowStart = 100,
                                    .windowEnd = 860,
                                    .logLevel = eng::LogLevel::Error});
}
BENCHMARK(BM_TileMapScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
