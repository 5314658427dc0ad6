// Goal: the check over every template under resources/ takes under 10 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/program.h"
#include "app/template_check.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

void BM_TemplateCheckOverResources(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / ("pb_template_bench_" + std::to_string(::getpid()));
    app::ProgramOptions options;
    options.headless = true;
    options.dataDir = data.string();
    app::Program program(options);
    if (!program.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    auto templates = app::findTemplates(program.world().resources().root());
    for (auto _ : state) benchmark::DoNotOptimize(app::checkTemplates(program.world(), templates));
    state.counters["templates"] = static_cast<double>(templates.size());
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_TemplateCheckOverResources)->Unit(benchmark::kMillisecond);

}  // namespace

// main() is in program_bench.cpp: it adds one frame benchmark per registered scene.
