// The hub as the program starts it. Goals: from the program's start to the first drawn frame of the home
// screen under 1.5 s of simulated time (the loading bar included, at the fixed 1/60 s step), with our own
// work before the bar starts creeping (program start and the loading scene's first frame) under 100 ms of
// wall time; a home-screen frame under 1 ms; the real program's peak memory on the home screen under 60 MB.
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

fs::path hubScratch(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("pb_hub_bench_" + std::to_string(::getpid())) / name;
    fs::create_directories(dir);
    return dir;
}

app::ProgramOptions plainStart(const fs::path& data) {
    app::ProgramOptions options;
    options.headless = true;
    options.frames = 1 << 30;
    options.dataDir = data.string();
    options.seed = 1;
    return options;
}

void BM_HubStartToFirstHomeFrame(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Error);
    fs::path data = hubScratch("start");
    double simulated = 0, beforeBarMs = 0, totalMs = 0;
    for (auto _ : state) {
        auto begin = Clock::now();
        app::Program program(plainStart(data));
        if (!program.start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        int frame = 1;
        program.runFrame(frame++);
        beforeBarMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        while (program.world().activeSceneName() != "Q5_BLOCK_Home" && frame < 600) program.runFrame(frame++);
        program.runFrame(frame);  // the home screen's first drawn frame
        simulated = frame / 60.0;
        totalMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    }
    state.counters["simulated_s"] = simulated;
    state.counters["before_bar_ms"] = beforeBarMs;
    state.counters["wall_ms"] = totalMs;
}
BENCHMARK(BM_HubStartToFirstHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HubHomeFrame(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Error);
    app::Program program(plainStart(hubScratch("home")));
    if (!program.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    int frame = 1;
    while (program.world().activeSceneName() != "Q5_BLOCK_Home" && frame < 600) program.runFrame(frame++);
    // The entry motion (buttons rising, fading in) is over after two seconds.
    for (int i = 0; i < 150; ++i) program.runFrame(frame++);
    for (auto _ : state) program.runFrame(frame++);
}
BENCHMARK(BM_HubHomeFrame)->Unit(benchmark::kMicrosecond);

// The real executable from exec to three seconds on the home screen; its peak resident memory.
void BM_HubHomePeakMemory(benchmark::State& state) {
    fs::path data = hubScratch("memory");
    double peakMb = 0;
    for (auto _ : state) {
        const auto child =
            scene_bench::runProgram({"--headless", "--frames", "300", "--data-dir", data.string()});
        if (!child.exitedCleanly) {
            state.SkipWithError("the program failed");
            return;
        }
        peakMb = child.peakMb;
    }
    state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_HubHomePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
