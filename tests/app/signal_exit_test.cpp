// A headless run told to stop by a signal finishes its frame, commits the store and exits 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool waitFor(const fs::path& file, std::chrono::milliseconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// The exit status, or -1 when the process had to be killed after `limit`.
int waitExit(pid_t child, std::chrono::milliseconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(20ms);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return -1;
}

class SignalExitTest : public ::testing::TestWithParam<int> {};

TEST_P(SignalExitTest, EndsTheHeadlessRunCleanly) {
    const fs::path dir = fs::temp_directory_path() /
                         ("pb_signal_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path running = dir / "running.json";
    const fs::path store = dir / "store.json";
    std::ofstream(dir / "script.txt") << "at 5 dump-tree " << running.string() << "\n";
    const std::string binary = std::string(TEST_BINARY_DIR) + "/app/puzzlebox";

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string script = (dir / "script.txt").string(), data = (dir / "data").string(),
                          dump = store.string();
        ::execl(binary.c_str(), binary.c_str(), "--headless", "--frames", "100000000", "--script",
                script.c_str(), "--data-dir", data.c_str(), "--dump-store", dump.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_TRUE(waitFor(running, 20s)) << "the run never reached its frame loop";
    ::kill(child, GetParam());
    EXPECT_EQ(waitExit(child, 20s), 0);
    // The exit path ran: the store was committed and dumped, and its database was closed cleanly.
    ASSERT_TRUE(fs::exists(store));
    EXPECT_TRUE(nlohmann::json::parse(std::ifstream(store), nullptr, false).contains("keys"));
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite-wal") &&
                 fs::file_size(dir / "data" / "prefs.sqlite-wal") > 0);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(TermAndInterrupt, SignalExitTest, ::testing::Values(SIGTERM, SIGINT));

}  // namespace
