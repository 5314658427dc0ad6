// The program as a player starts it: its own frame loop on each registered scene (headless, 720 x 1280,
// goal under 0.8 ms a frame), and the real executable timed from exec to its first frame (goal under 50 ms
// with a warm data folder, 70 ms with an empty one), from its last frame to its exit (goal under 10 ms),
// and its peak memory (goal under 40 MB).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path scratchFolder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("pb_program_bench_" + std::to_string(::getpid())) / name;
    fs::create_directories(dir);
    return dir;
}

app::ProgramOptions headlessOptions(const std::string& scene, const fs::path& dataDir) {
    app::ProgramOptions options;
    options.headless = true;
    options.scene = scene;
    options.frames = 1 << 30;  // the benchmark decides when to stop
    options.dataDir = dataDir.string();
    options.seed = 1;
    return options;
}

// Update and draw, exactly as the program's loop does, after a second of frames so bakes and caches are warm.
void BM_ProgramFrame(benchmark::State& state, const std::string& scene) {
    app::Program program(headlessOptions(scene, scratchFolder("frame_" + scene)));
    if (!program.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    int frame = 1;
    for (; frame <= 60; ++frame) program.runFrame(frame);
    for (auto _ : state) {
        if (!program.runFrame(frame++)) {
            state.SkipWithError("the scene ended the run");
            break;
        }
    }
}

struct RunTimes {
    double firstFrameMs = 0;  // exec to the end of frame 1
    double exitMs = 0;        // end of the last frame (frame 1) to the process gone
    double peakMb = 0;
    bool ok = false;
};

// Runs the real program for one frame. A script writes the tree into a pipe after frame 1, which marks
// the first frame from outside without slowing the program down.
RunTimes runProgramOnce(const fs::path& dataDir) {
    RunTimes times;
    fs::path dir = scratchFolder("exec");
    fs::path pipe = dir / "frame1.pipe";
    fs::path script = dir / "script.txt";
    fs::remove(pipe);
    if (::mkfifo(pipe.c_str(), 0600) != 0) return times;
    std::ofstream(script) << "at 1 dump-tree " << pipe.string() << "\n";
    std::vector<std::string> args = {PB_PROGRAM,   "--headless",     "--frames", "1",
                                     "--data-dir", dataDir.string(), "--script", script.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    auto start = Clock::now();
    pid_t child = ::fork();
    if (child == 0) {
        int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Wait for the first bytes; a child that dies first ends the wait.
    bool gotData = false;
    std::vector<char> buffer(1 << 16);
    Clock::time_point firstFrame, lastByte;
    while (!gotData) {
        pollfd fd{reader, POLLIN, 0};
        if (::poll(&fd, 1, 50) > 0 && (fd.revents & POLLIN)) {
            firstFrame = Clock::now();
            gotData = true;
            break;
        }
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            ::close(reader);
            return times;
        }
    }
    int flags = ::fcntl(reader, F_GETFL);
    ::fcntl(reader, F_SETFL, flags & ~O_NONBLOCK);
    while (::read(reader, buffer.data(), buffer.size()) > 0) {
    }
    lastByte = Clock::now();
    ::close(reader);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    auto end = Clock::now();
    times.firstFrameMs = std::chrono::duration<double, std::milli>(firstFrame - start).count();
    times.exitMs = std::chrono::duration<double, std::milli>(end - lastByte).count();
    times.peakMb = usage.ru_maxrss / 1024.0;
    times.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return times;
}

enum class Measure { FirstFrame, Exit };

void BM_Exec(benchmark::State& state, Measure measure, bool emptyDataFolder) {
    fs::path dataDir = scratchFolder(emptyDataFolder ? "data_empty" : "data_warm");
    if (!emptyDataFolder) runProgramOnce(dataDir);  // fills the sprite cache and the store
    double peak = 0;
    for (auto _ : state) {
        if (emptyDataFolder) {
            fs::remove_all(dataDir);
            fs::create_directories(dataDir);
        }
        RunTimes times = runProgramOnce(dataDir);
        if (!times.ok) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime((measure == Measure::FirstFrame ? times.firstFrameMs : times.exitMs) / 1000.0);
        peak = std::max(peak, times.peakMb);
    }
    state.counters["peakMB"] = peak;
}
BENCHMARK_CAPTURE(BM_Exec, ToFirstFrame_WarmDataFolder, Measure::FirstFrame, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Exec, ToFirstFrame_EmptyDataFolder, Measure::FirstFrame, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Exec, LastFrameToExit, Measure::Exit, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    eng::setLogLevel(eng::LogLevel::Error);
    // One loop benchmark per scene the program registers, so new screens are timed as they land.
    std::vector<std::string> scenes;
    {
        app::Program probe(headlessOptions("", scratchFolder("probe")));
        if (probe.start()) scenes = probe.world().sceneNames();
    }
    for (const std::string& scene : scenes)
        benchmark::RegisterBenchmark(("BM_ProgramFrame/" + scene).c_str(), BM_ProgramFrame, scene)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(fs::temp_directory_path() / ("pb_program_bench_" + std::to_string(::getpid())), ec);
    return 0;
}
