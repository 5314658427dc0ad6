// The number-merge module menu as the program runs it headless at 720 x 1280: one frame with its timers,
// the pulsing mode button, the fading backgrounds and the skeletal decorations running.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/program.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

void BM_MergeMenuFrame(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Error);
    fs::path dir = fs::temp_directory_path() / ("pb_merge_menu_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::ProgramOptions options;
    options.headless = true;
    options.scene = "Q5_3_2048_MainSence";
    options.frames = 1 << 30;
    options.dataDir = dir.string();
    {
        app::Program program(options);
        if (!program.start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        int frame = 1;
        // Past the first second, when every decoration has started and the sprites are baked.
        for (; frame < 90; ++frame) program.runFrame(frame);
        for (auto _ : state) program.runFrame(frame++);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_MergeMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
