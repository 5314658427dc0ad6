/*
 * Runs the program for benches in two ways: inside the bench process, one frame at a time, and as
 * a child process measured as a whole. timeFrames drives the first way: prepareFolder fills a
 * scratch folder, sceneOptions points a program at it, and untimed frames bring the game to the
 * window. The store is seeded through the shared preferences object, so it has to be written and
 * closed before the program is built on that folder.
 */
#include "bench/puzzlebox_app/scene_bench_fixture.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "app/program.h"
#include "engine/prefs/preferences.h"

namespace scene_bench {

namespace fs = std::filesystem;

// The process id keeps two bench processes with the same label out of each other's folder.
ScratchFolder::ScratchFolder(const std::string& label)
    : path_(fs::temp_directory_path() / ("pb_" + label + "_bench_" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void prepareFolder(const SceneRun& run, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    eng::preferences().open(folder);
    for (const auto& [key, value] : run.texts) eng::preferences().setString(key, value);
    for (const auto& [key, value] : run.numbers) eng::preferences().setInt(key, value);
    eng::preferences().close();
    // The temporary stream closes at the end of this statement, so the script is flushed before a
    // program can read it.
    std::ofstream(folder / "script.txt") << run.script;
}

app::ProgramOptions sceneOptions(const SceneRun& run, const fs::path& folder) {
    app::ProgramOptions options;
    options.headless = true;
    options.width = 720;
    options.height = 1280;
    options.scene = run.scene;
    options.frames = 1 << 30;
    options.dataDir = folder.string();
    options.script = (folder / "script.txt").string();
    options.seed = run.seed;
    return options;
}

void timeFrames(benchmark::State& state, const SceneRun& run) {
    eng::setLogLevel(run.logLevel);
    const ScratchFolder folder(run.label);
    std::unique_ptr<app::Program> program;
    // Starting one past the window sends the first iteration through the rebuild branch, so first
    // build and rebuild share one path.
    int frame = run.windowEnd + 1;
    for (auto _ : state) {
        if (frame > run.windowEnd) {
            state.PauseTiming();
            // The old program must go before its folder is emptied under it.
            program.reset();
            prepareFolder(run, folder.path());
            program = std::make_unique<app::Program>(sceneOptions(run, folder.path()));
            if (!program->start()) {
                state.SkipWithError("the program did not start");
                break;
            }
            // Leaves frame equal to windowStart. With a window of 52 to 125, 51 frames run
            // untimed, then 74 are timed before the next rebuild.
            for (frame = 1; frame < run.windowStart; ++frame) program->runFrame(frame);
            state.ResumeTiming();
        }
        program->runFrame(frame++);
    }
}

ChildRun runProgram(const std::vector<std::string>& args) {
    std::vector<std::string> words{PB_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of words, which must stay unchanged until execv; the
    // closing null marks the end of the list.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    ChildRun result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A failed fork gives -1 and leaves status at 0, which would read as success without the first
    // test. A failed execv ends in 127 and counts as not clean.
    result.exitedCleanly = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Linux reports ru_maxrss in kilobytes.
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return result;
}

}  // namespace scene_bench
