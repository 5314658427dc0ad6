#pragma once
// The program driven end to end as the game tests play it: a scratch folder of the test's own (the store in
// data/, the script, the dumps), the store seeded before a start, the program run headless on a script to
// its end, the store it dumps read back as key -> value, and the real executable started in a child process
// to be killed or signalled mid-game. The bodies live in program_run.cpp, so including this stays cheap.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"

namespace program_test {

// A point as scripts give it: reference units of the 720 x 1280 screen, y down.
using ScriptPoint = std::pair<int, int>;
// The script line that drags a finger from `from` to `to` over `steps` frames, starting at `frame`.
std::string dragLine(int frame, ScriptPoint from, ScriptPoint to, int steps = 20);

// Stored keys with their values as text; numbers as their JSON text ("3", "1.5").
using StoreValues = std::map<std::string, std::string>;

// The keys of a file the program's store dump wrote.
StoreValues readStoreDump(const std::filesystem::path& file);
// The value under `key`, or "<missing>" when the store holds no such key.
std::string valueOf(const StoreValues& store, const std::string& key);
// The keys of the store the running program has open.
StoreValues currentStore();
// Writes the values into the store in `folder`, as the program will find it on its next start.
void seedStore(const std::filesystem::path& folder, const StoreValues& texts,
               const std::map<std::string, int>& numbers = {});
// True once `file` exists; false when `limit` went by first.
bool waitForFile(const std::filesystem::path& file, std::chrono::milliseconds limit);

// The executable the build made.
std::string programBinary();

// The real executable in a child process; a child still running when the object goes is killed.
class ProgramProcess {
  public:
    explicit ProgramProcess(const std::vector<std::string>& args);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool started() const { return child_ > 0; }
    void signal(int number) const;
    // Kills the child without warning; true when the kill ended it (it was still running).
    bool kill();
    // The exit status once it exits within `limit`; -2 when a signal ended it, -1 when it had to be killed.
    int waitExit(std::chrono::milliseconds limit);

  private:
    pid_t child_ = -1;
};

// Runs the shipped program as a player starts it, with `home` as its XDG data home and its output in
// home/log.txt; fails with that output when it exits other than 0. `arguments` are shell words after the
// executable.
::testing::AssertionResult runShippedProgram(const std::filesystem::path& home, const std::string& arguments);

class ProgramRun : public ::testing::Test {
  protected:
    ProgramRun();
    ~ProgramRun() override;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path dataDir() const { return dir_ / "data"; }
    std::filesystem::path storeFile() const { return dir_ / "store.json"; }
    std::filesystem::path treeFile() const { return dir_ / "tree.json"; }

    void seedStore(const StoreValues& texts, const std::map<std::string, int>& numbers = {}) {
        program_test::seedStore(dataDir(), texts, numbers);
    }
    // Empties the store's folder, as a first launch finds it.
    void clearData();

    // Writes `script` to script.txt and runs the program on it with options_ until it ends; the exit code, or
    // -1 when it did not start.
    int run(const std::string& script);
    // The same on another scene ("" is the plain start: the loading scene, then the home screen).
    int run(const std::string& script, const std::string& scene);
    // Runs the program on a script file with options_.
    int runScriptFile(const std::filesystem::path& script);

    // The store the last run dumped at its end.
    StoreValues dumpedStore() const { return readStoreDump(storeFile()); }

    // Starts the executable on `script` headless, with no frame limit, on options_'s scene and seed and the
    // data folder, waits until the script has written `marker`, lets it run on for a moment and kills it.
    // Fails when the marker never came or the program had ended by itself.
    ::testing::AssertionResult runAndKillAfter(
        const std::string& script, const std::filesystem::path& marker,
        std::chrono::milliseconds after = std::chrono::milliseconds(100));

    // What every run starts from: headless (720 x 1280) on data/, the tree and the store dumped at exit.
    // Fixtures set their scene, seed and language here.
    app::ProgramOptions options_;

  private:
    std::filesystem::path dir_;
};

}  // namespace program_test
