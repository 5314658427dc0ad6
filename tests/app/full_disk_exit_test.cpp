// The disk under the data folder fills while a game runs: the program plays on, and at exit it says how
// many changes it could not save and ends non-zero instead of passing for a clean run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program.h"
#include "tests/app/block_board_points.h"
#include "tests/app/program_run.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Exit code the child uses when the mount cannot be set up, so the parent can skip the test
// instead of reporting a failure.
constexpr int kNoSmallDisk = 99;

TEST(FullDiskExit, ChangesThatCouldNotBeSavedAreCountedAtExitAndTheRunFails) {
    const fs::path dir = fs::temp_directory_path() / ("pb_full_disk_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // The marker and the log sit beside the data folder, not in it, so they stay writable once the
    // small disk is full and the parent can still read the log.
    const fs::path marker = dir / "running.json";
    const fs::path log = dir / "log.txt";
    // By frame 400 the disk is full; the vibration switch then changes a stored setting.
    std::ofstream(dir / "script.txt") << "at 5 dump-tree " << marker.string() << "\n"
                                      << "at 400 tap Canvas/btnSetting\n"
                                      << "at 430 tap Canvas/setting/panel/shakeSwitch/switch\n"
                                      << "at 460 tap Canvas/setting/panel/btnClose\n"
                                      << "at 700 quit\n";
    pid_t child = ::fork();
    if (child == 0) {
        // The order matters. Unsharing gives the child its own mount table, making / private keeps
        // the new mount from spreading to the host, and only then is the 4 MB disk laid over the
        // data folder. The mount goes away with the processes in that namespace.
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", (dir / "data").c_str(), "tmpfs", 0, "size=4m") != 0)
            ::_exit(kNoSmallDisk);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        program_test::ProgramProcess program({"--headless", "--frames", "100000", "--script",
                                              (dir / "script.txt").string(), "--data-dir",
                                              (dir / "data").string(), "--lang", "en"});
        // The script writes the marker at frame 5, so the disk is filled only after the program is
        // up and running.
        if (!program_test::waitForFile(marker, 30s)) ::_exit(90);
        {
            std::ofstream filler(dir / "data" / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            // Writes until the stream fails. The 4 MB disk holds at most 1024 blocks of 4096
            // bytes, so the loop is bound to end.
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            }
        }
        ::_exit(program.waitExit(60s) & 0xff);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code to read, so that case must stop here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoSmallDisk) {
        fs::remove_all(dir);
        GTEST_SKIP() << "no small disk can be mounted here";
    }
    std::stringstream output;
    output << std::ifstream(log).rdbuf();
    EXPECT_EQ(WEXITSTATUS(status), app::Program::kExitChangesLost) << output.str();
    EXPECT_NE(output.str().find("could not be saved"), std::string::npos) << output.str();
    EXPECT_NE(output.str().find("changes of this session"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
