#pragma once
// A headless program at 720 x 1280 on one scene over a scratch data folder of its own, stepped by hand, for
// benches that open and close panels; a program that does not start marks the benchmark skipped.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/ui_manager.h"

namespace bench_program {

struct BenchProgram {
    // `label` names the scratch folder.
    BenchProgram(benchmark::State& state, const std::string& scene, const std::string& label) {
        eng::setLogLevel(eng::LogLevel::Error);
        data = std::filesystem::temp_directory_path() / ("pb_" + label + "_" + std::to_string(::getpid()));
        app::ProgramOptions options;
        options.headless = true;
        options.scene = scene;
        options.lang = "en";
        options.dataDir = data.string();
        program = std::make_unique<app::Program>(options);
        started = program->start();
        if (started)
            step(3);
        else
            state.SkipWithError("the program did not start");
    }
    ~BenchProgram() {
        program.reset();
        std::filesystem::remove_all(data);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) program->world().step(1 / 60.f);
    }
    // Takes the panel down at once and lets a frame pass, so the next open builds it afresh.
    void closePanel(const char* name) {
        auto& ui = VoskarSDK_UIManager::GetInstance();
        if (auto* panel = ui.GetPanel(name)) program->world().destroyImmediate(&panel->gameObject());
        ui.RemovePanel(name);
        step(1);
    }
    std::filesystem::path data;
    std::unique_ptr<app::Program> program;
    bool started = false;
};

}  // namespace bench_program
