// A headless run told to stop by a signal finishes its frame, commits the store and exits 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/program_run.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class SignalExitTest : public ::testing::TestWithParam<int> {};

TEST_P(SignalExitTest, EndsTheHeadlessRunCleanly) {
    const fs::path dir = fs::temp_directory_path() /
                         ("pb_signal_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path running = dir / "running.json";
    const fs::path store = dir / "store.json";
    std::ofstream(dir / "script.txt") << "at 5 dump-tree " << running.string() << "\n";

    program_test::ProgramProcess program({"--headless", "--frames", "100000000", "--script",
                                          (dir / "script.txt").string(), "--data-dir",
                                          (dir / "data").string(), "--dump-store", store.string()});
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program_test::waitForFile(running, 20s)) << "the run never reached its frame loop";
    program.signal(GetParam());
    EXPECT_EQ(program.waitExit(20s), 0);
    // The exit path ran: the store was committed and dumped, and its database was closed cleanly.
    ASSERT_TRUE(fs::exists(store));
    EXPECT_TRUE(nlohmann::json::parse(std::ifstream(store), nullptr, false).contains("keys"));
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite-wal") &&
                 fs::file_size(dir / "data" / "prefs.sqlite-wal") > 0);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(TermAndInterrupt, SignalExitTest, ::testing::Values(SIGTERM, SIGINT));

}  // namespace
