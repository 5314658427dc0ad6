// The program as a player starts it: its own frame loop on each registered scene (headless, 720 x 1280,
// goal under 0.8 ms a frame, timed on the scene's own frames), and the real executable timed from exec to its
// first frame (goal under 40 ms with a warm data folder, 50 ms with an empty one), from its last frame to its
// exit (goal under 10 ms), and its peak memory (goal under 40 MB).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Update and draw, exactly as the program's loop does, after a second of frames so bakes and caches are warm
// (a scene that is left sooner, as a loading screen, after its first ten frames). Only frames that end on
// the scene asked for are timed: when it hands over to the next scene the program is built again, untimed,
// so a loading screen's figure is its own and not its successor's. Besides the wall time per frame (manual
// time), the thread's processor time per frame (cpu_ms), steadier on a busy machine.
void timeFrames(benchmark::State& state, const app::ProgramOptions& options) {
    std::unique_ptr<app::Program> program;
    int frame = 1;
    const std::string& scene = options.scene;
    auto onScene = [&] { return scene.empty() || program->world().activeSceneName() == scene; };
    auto restart = [&] {
        program.reset();
        program = std::make_unique<app::Program>(options);
        frame = 1;
        return program->start();
    };
    // A scene left within five seconds of its start (a loading screen) is warmed up for ten frames only: a
    // build that gives fewer timed frames than that is built again so.
    constexpr int kShortScene = 300, kShortWarmUp = 10;
    int warmFrames = 60;
    // Builds the program and plays its warm-up; false when it cannot start or leaves its scene in it.
    auto build = [&] {
        for (;;) {
            if (!restart()) return false;
            for (; frame <= warmFrames; ++frame) program->runFrame(frame);
            if (onScene()) return true;
            if (warmFrames == kShortWarmUp) return false;
            warmFrames = kShortWarmUp;
        }
    };
    if (!build()) {
        state.SkipWithError("the program did not start or left its scene in its first frames");
        return;
    }
    double cpuMs = 0;
    int64_t timed = 0, rebuilds = 0;
    for (auto _ : state) {
        for (;;) {
            const double cpu0 = threadCpuMs();
            const auto wall0 = Clock::now();
            const bool going = program->runFrame(frame++);
            const auto wall1 = Clock::now();
            const double cpu1 = threadCpuMs();
            if (going && onScene()) {
                state.SetIterationTime(std::chrono::duration<double>(wall1 - wall0).count());
                cpuMs += cpu1 - cpu0;
                ++timed;
                break;
            }
            ++rebuilds;
            if (frame <= kShortScene) warmFrames = kShortWarmUp;
            if (!build()) {
                state.SkipWithError("the scene could not be started again");
                return;
            }
        }
    }
    state.counters["cpu_ms"] = timed ? cpuMs / static_cast<double>(timed) : 0;
    state.counters["rebuilds"] = static_cast<double>(rebuilds);
}

void BM_ProgramFrame(benchmark::State& state, const std::string& scene) {
    timeFrames(state, headlessOptions(scene, scratchFolder("frame_" + scene)));
}

// The same at other frame sizes with every frame painted whole, reported per megapixel: a frame should
// cost its pixels at every size (goal: within 20 % of the 720 x 1280 figure).
void BM_FrameAtSize(benchmark::State& state, const std::string& scene, int width, int height) {
    app::ProgramOptions options = headlessOptions(scene, scratchFolder("size_" + scene));
    options.width = width;
    options.height = height;
    options.paintWholeFrames = true;
    timeFrames(state, options);
    const double megapixels = width * static_cast<double>(height) / 1e6;
    state.counters["per_megapixel"] = benchmark::Counter(
        megapixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct RunTimes {
    double firstFrameMs = 0;  // exec to the end of frame 1
    double exitMs = 0;        // end of the last frame (frame 1) to the process gone
    double peakMb = 0;
    bool ok = false;
};

// The folder the first-frame marker is written to: memory-backed where the system has one, so the
// marker's own write and sync cost next to nothing.
fs::path markerFolder() {
    std::error_code ec;
    fs::path shm = "/dev/shm";
    fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    fs::path dir = base / ("pb_program_bench_marker_" + std::to_string(::getpid()));
    fs::create_directories(dir, ec);
    return dir;
}

constexpr const char* kMarkerName = "frame1.json";

// Forks, runs `inChild` in the child (which must exec or _exit), and times the child from the fork to the
// marker's name appearing in the marker folder (seen through inotify, so the child is not slowed down) and
// from then to the child reaped. A child that ends before its marker ends the wait with ok false.
template <typename ChildBody>
RunTimes timeChild(ChildBody inChild) {
    RunTimes times;
    const fs::path marker = markerFolder();
    std::error_code ec;
    fs::remove(marker / kMarkerName, ec);
    int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, marker.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        if (watch >= 0) ::close(watch);
        return times;
    }
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        inChild();
        ::_exit(127);
    }
    alignas(inotify_event) char events[4096];
    Clock::time_point markerSeen;
    bool seen = false;
    while (!seen) {
        pollfd fd{watch, POLLIN, 0};
        if (::poll(&fd, 1, 20) > 0 && (fd.revents & POLLIN)) {
            const auto now = Clock::now();
            const ssize_t length = ::read(watch, events, sizeof events);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string_view(kMarkerName) == event->name) {
                    markerSeen = now;
                    seen = true;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            continue;
        }
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            ::close(watch);
            return times;
        }
    }
    ::close(watch);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto end = Clock::now();
    times.firstFrameMs = std::chrono::duration<double, std::milli>(markerSeen - start).count();
    times.exitMs = std::chrono::duration<double, std::milli>(end - markerSeen).count();
    times.peakMb = usage.ru_maxrss / 1024.0;
    times.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    fs::remove(marker / kMarkerName, ec);
    return times;
}

// Runs the real program for one frame; its script dumps the tree after frame 1 into the marker (written to
// a temporary and renamed into place, so the name appears whole).
RunTimes runProgramOnce(const fs::path& dataDir) {
    const fs::path script = scratchFolder("exec") / "script.txt";
    std::ofstream(script) << "at 1 dump-tree " << (markerFolder() / kMarkerName).string() << "\n";
    std::vector<std::string> args = {PB_PROGRAM,   "--headless",     "--frames", "1",
                                     "--data-dir", dataDir.string(), "--script", script.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return timeChild([&] {
        int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 2);
        ::execv(argv[0], argv.data());
    });
}

void putMarker(const fs::path& marker) {
    const fs::path temporary = marker.parent_path() / ".bare";
    if (FILE* file = std::fopen(temporary.c_str(), "w")) std::fclose(file);
    std::rename(temporary.c_str(), marker.c_str());
}

// The floors under the figures, run interleaved with the program. This benchmark executable links the same
// libraries as the program, so exec'ing it with --bare-child (it puts the marker and exits at once) is the
// floor under exec to first frame: the loader and the process, none of the program's own work. The exit
// figure's floor is that child's exit; on a busy machine most of it is the parent waiting to be scheduled.
RunTimes runBareChildOnce() {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string marker = (markerFolder() / kMarkerName).string();
    return timeChild([&] {
        int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 2);
        ::execl(self.c_str(), self.c_str(), "--bare-child", marker.c_str(), static_cast<char*>(nullptr));
    });
}

enum class Measure { FirstFrame, Exit };

void BM_Exec(benchmark::State& state, Measure measure, bool emptyDataFolder) {
    fs::path dataDir = scratchFolder(emptyDataFolder ? "data_empty" : "data_warm");
    if (!emptyDataFolder) runProgramOnce(dataDir);  // fills the sprite cache and the store
    double peak = 0;
    std::vector<double> bareTimes;  // the floor, interleaved with the program's runs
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
        RunTimes bare = runBareChildOnce();
        if (bare.ok) bareTimes.push_back(measure == Measure::FirstFrame ? bare.firstFrameMs : bare.exitMs);
    }
    state.counters["peakMB"] = peak;
    if (!bareTimes.empty()) {
        std::sort(bareTimes.begin(), bareTimes.end());
        state.counters["bareChildMedianMs"] = bareTimes[bareTimes.size() / 2];
    }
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
    if (argc == 3 && std::string_view(argv[1]) == "--bare-child") {
        putMarker(argv[2]);
        return 0;
    }
    eng::setLogLevel(eng::LogLevel::Error);
    // One loop benchmark per scene the program registers, so new screens are timed as they land.
    std::vector<std::string> scenes;
    {
        app::Program probe(headlessOptions("", scratchFolder("probe")));
        if (probe.start()) scenes = probe.world().sceneNames();
    }
    for (const std::string& scene : scenes)
        benchmark::RegisterBenchmark(("BM_ProgramFrame/" + scene).c_str(), BM_ProgramFrame, scene)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (const char* scene : {"Q5_BLOCK_Home", "Q5_BNormal_Game", "Q5_H_BlockColor_Game"}) {
        for (auto [w, h] : {std::pair{540, 960}, {720, 1280}, {1080, 1920}, {1440, 2560}}) {
            std::string name =
                std::string("BM_FrameAtSize/") + scene + "/" + std::to_string(w) + "x" + std::to_string(h);
            benchmark::RegisterBenchmark(name.c_str(), BM_FrameAtSize, std::string(scene), w, h)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(fs::temp_directory_path() / ("pb_program_bench_" + std::to_string(::getpid())), ec);
    fs::remove_all(markerFolder(), ec);
    return 0;
}
