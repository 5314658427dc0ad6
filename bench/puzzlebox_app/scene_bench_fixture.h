#pragma once
// A scene bench: the program built headless at 720 x 1280 on one scene over a freshly seeded store and a
// script, advanced untimed to the middle of a game, then one update and render (a whole frame of the loop)
// timed per iteration. When the window of interesting frames is used up the program is built again, untimed,
// so every timed frame is one of the window's. The bodies live in scene_bench_fixture.cpp.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/log.h"

namespace scene_bench {

struct SceneRun {
    std::string label{};  // names the scratch folder
    std::string scene{};
    std::optional<unsigned long long> seed = 3;  // none: the random source as a plain start seeds it
    std::map<std::string, std::string> texts{};  // the store as the program finds it
    std::map<std::string, int> numbers{};
    std::string script{};
    int windowStart = 1;      // the first timed frame
    int windowEnd = 1 << 30;  // the last one before a rebuild
    eng::LogLevel logLevel = eng::LogLevel::Warning;
};

// A scratch folder of its own below the system's temporary folder, emptied when made and removed when gone.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& label);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Empties `folder`, seeds its store and writes the run's script as script.txt there.
void prepareFolder(const SceneRun& run, const std::filesystem::path& folder);
// The options the program is built with for `run` on `folder`: headless, no frame limit.
app::ProgramOptions sceneOptions(const SceneRun& run, const std::filesystem::path& folder);
// The bench loop: each iteration one frame of the run's window.
void timeFrames(benchmark::State& state, const SceneRun& run);

// The real executable run to its end in a child process.
struct ChildRun {
    bool exitedCleanly = false;  // exit status 0
    double peakMb = 0;           // its peak resident memory
    double seconds = 0;          // wall time from the fork to its end
};
ChildRun runProgram(const std::vector<std::string>& args);

}  // namespace scene_bench
