/*
 * Drives the program for tests in two ways. In-process runs build an app::Program from options and
 * a script and return its exit code; out-of-process runs fork the built executable, so a test can
 * signal or kill it. Both meet the test through files in a scratch folder: the store is seeded and
 * closed before a start, and the dumps are read back after the end. In-process runs share
 * process-wide state with the test, which the fixture resets before and after itself.
 */
#include "tests/app/program_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/program.h"
#include "app/store_dump.h"
#include "engine/prefs/preferences.h"
#include "framework/common_init.h"
#include "framework/timer.h"

namespace program_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Flattens the dump's "keys" array into a map. A string value is kept without its JSON quotes,
// while other kinds keep their JSON text, so "abc" becomes abc, 3 becomes 3 and true becomes true.
// If a key came twice, the later entry would win.
template <class Json>
StoreValues valuesOf(const Json& dump) {
    StoreValues values;
    for (const auto& entry : dump["keys"])
        values[entry["key"].template get<std::string>()] =
            entry["value"].is_string() ? entry["value"].template get<std::string>() : entry["value"].dump();
    return values;
}

// A folder name from the running test's suite and name ("/" of parameterised ones made "_").
std::string testLabel() {
    // Null when no test is running, in which case the label falls back to "program".
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string label = info ? std::string(info->test_suite_name()) + "_" + info->name() : "program";
    // A slash would be read as a path separator and split the label into nested folders.
    for (char& c : label)
        if (c == '/') c = '_';
    return label;
}

}  // namespace

StoreValues readStoreDump(const fs::path& file) {
    std::ifstream in(file);
    return valuesOf(nlohmann::json::parse(in));
}

// dragLine(73, {10, 970}, {300, 500}) gives "at 73 drag-at 10 970 300 500 20", ended by a newline
// so that lines can simply be joined into a script.
std::string dragLine(int frame, ScriptPoint from, ScriptPoint to, int steps) {
    return "at " + std::to_string(frame) + " drag-at " + std::to_string(from.first) + " " +
           std::to_string(from.second) + " " + std::to_string(to.first) + " " + std::to_string(to.second) +
           " " + std::to_string(steps) + "\n";
}

// Looks the key up with find, so asking for a missing key does not add it to the map as operator[]
// would.
std::string valueOf(const StoreValues& store, const std::string& key) {
    const auto found = store.find(key);
    return found == store.end() ? "<missing>" : found->second;
}

// Goes through the same JSON form as the dump file, so values read live and values read with
// readStoreDump compare as equal text.
StoreValues currentStore() {
    return valuesOf(app::storeToJson(eng::preferences()));
}

void seedStore(const fs::path& folder, const StoreValues& texts, const std::map<std::string, int>& numbers) {
    eng::preferences().open(folder);
    for (const auto& [key, value] : texts) eng::preferences().setString(key, value);
    for (const auto& [key, value] : numbers) eng::preferences().setInt(key, value);
    // Closed again because the program opens the folder itself when it starts.
    eng::preferences().close();
}

// Polls every 20 ms. It tells that the file exists, not that its writer has finished with it.
bool waitForFile(const fs::path& file, std::chrono::milliseconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(20ms);
    }
    // One last look catches a file that came during the final sleep, and gives a limit of zero a
    // single check.
    return fs::exists(file);
}

std::string programBinary() {
    return std::string(TEST_BINARY_DIR) + "/app/puzzlebox";
}

// Forks and execs the program with `args` after its path. When fork fails, child_ is -1 and
// started() is false. When only the exec fails, the object still counts as started and the child
// exits with 127.
ProgramProcess::ProgramProcess(const std::vector<std::string>& args) {
    // The argument vector is built before the fork: the child only execs.
    std::vector<std::string> words{programBinary()};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of `words`, so `words` must not change or go away
    // before the exec. The closing null is how execv finds the end of the list.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    child_ = ::fork();
    // Only the child sees 0 here. _exit is reached when execv fails, and it leaves without running
    // the exit handlers or flushing the stdio buffers copied from the test process.
    if (child_ == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

ProgramProcess::~ProgramProcess() {
    if (started()) kill();
}

void ProgramProcess::signal(int number) const {
    if (started()) ::kill(child_, number);
}

// SIGKILL cannot be caught, so the blocking wait that follows ends soon. A child that had already
// exited still has its own exit status waiting, so WIFSIGNALED is false and so is the result.
bool ProgramProcess::kill() {
    if (!started()) return false;
    ::kill(child_, SIGKILL);
    int status = 0;
    ::waitpid(child_, &status, 0);
    // The child is reaped and its pid may be given to another process, so it is forgotten here. A
    // later signal(), kill() or the destructor then does nothing.
    child_ = -1;
    return WIFSIGNALED(status);
}

int ProgramProcess::waitExit(std::chrono::milliseconds limit) {
    if (!started()) return -1;
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        int status = 0;
        // With WNOHANG waitpid returns 0 while the child runs and its pid once it has ended, which
        // also reaps it.
        if (::waitpid(child_, &status, WNOHANG) == child_) {
            child_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        }
        std::this_thread::sleep_for(20ms);
    }
    kill();
    return -1;
}

::testing::AssertionResult runShippedProgram(const fs::path& home, const std::string& arguments) {
    const fs::path log = home / "log.txt";
    // The paths are quoted for the shell, but `arguments` is left bare so that the shell splits it
    // into words. 2>&1 comes after the log redirection, which sends both streams to the log.
    const std::string command = "XDG_DATA_HOME='" + home.string() +
                                "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + programBinary() + "' " +
                                arguments + " > '" + log.string() + "' 2>&1";
    const int code = std::system(command.c_str());
    if (code == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "exit " << code << "\n" << std::ifstream(log).rdbuf();
}

// The process id keeps test processes running side by side out of each other's folders. Creating
// data/ also creates dir_ above it.
ProgramRun::ProgramRun()
    : dir_(fs::temp_directory_path() / ("pb_" + testLabel() + "_" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dataDir());
    options_.headless = true;
    options_.dataDir = dataDir().string();
    options_.dumpTree = treeFile().string();
    options_.dumpStore = storeFile().string();
    VoskarSDKTimer::Reset();
    VoskarSDK_CommonInit::ResetProcessState();
}

ProgramRun::~ProgramRun() {
    VoskarSDKTimer::Reset();
    VoskarSDK_CommonInit::ResetProcessState();
    // The error_code overload reports a failed removal instead of throwing, as an exception
    // leaving a destructor would end the process.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void ProgramRun::clearData() {
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
}

int ProgramRun::run(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    return runScriptFile(dir_ / "script.txt");
}

// Swaps the scene in for this run and puts the fixture's own back, so later runs are not affected.
int ProgramRun::run(const std::string& script, const std::string& scene) {
    const std::string usual = options_.scene;
    options_.scene = scene;
    const int code = run(script);
    options_.scene = usual;
    return code;
}

int ProgramRun::runScriptFile(const fs::path& script) {
    // Works on a copy, so the script path does not stay in options_. Each call builds a new
    // Program, while the data folder carries over from run to run unless clearData() empties it.
    app::ProgramOptions options = options_;
    options.script = script.string();
    app::Program program(options);
    if (!program.start()) return -1;
    return program.run();
}

::testing::AssertionResult ProgramRun::runAndKillAfter(const std::string& script, const fs::path& marker,
                                                       std::chrono::milliseconds after) {
    std::ofstream(dir_ / "script.txt") << script;
    std::vector<std::string> args{"--headless",
                                  "--frames",
                                  "100000000",
                                  "--data-dir",
                                  dataDir().string(),
                                  "--script",
                                  (dir_ / "script.txt").string()};
    // Of the fixture's options, the scene and the seed are passed on here, each only when set.
    // Others, such as the language, do not reach the child.
    if (!options_.scene.empty()) args.insert(args.end(), {"--scene", options_.scene});
    if (options_.seed) args.insert(args.end(), {"--seed", std::to_string(*options_.seed)});
    // On the early returns below, the destructor kills a child that is still running.
    ProgramProcess program(args);
    if (!program.started()) return ::testing::AssertionFailure() << "the program could not be started";
    if (!waitForFile(marker, 60s)) return ::testing::AssertionFailure() << marker << " never came";
    // Past the marker the game goes on; the kill lands in the middle of whatever it does next.
    std::this_thread::sleep_for(after);
    if (!program.kill()) return ::testing::AssertionFailure() << "the game had ended before it was killed";
    return ::testing::AssertionSuccess();
}

}  // namespace program_test
