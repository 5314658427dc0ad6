/*
 * Tests reading a file whole and replacing one atomically, with failures returned as values that
 * carry an error text. The write tests look at what is left on disk: the target must hold either
 * the complete new bytes or the untouched old ones, with no temporary beside it. To imitate a full
 * disk, the write runs in a forked child under a file size limit, and the parent then inspects the
 * folder both share.
 */
#include "engine/core/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/asset_bundle.h"

namespace {

namespace fs = std::filesystem;

// Reads through a plain ifstream, so the write checks do not depend on readFile. A file that
// cannot be opened gives an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileIoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(TEST_BINARY_DIR) / ("file_io_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Only the target may be left in the folder: no temporary survives a write, good or failed.
    void expectOnlyFile(const fs::path& file) {
        // Looks at one folder without descending, so a test that calls this must create nothing
        // else beside its target.
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            EXPECT_EQ(entry.path(), file) << "left behind: " << entry.path();
    }
    // Runs `write` in a child that may not grow any file past `limit` bytes (as on a full disk) and returns
    // its exit code: 0 when `write` reported success.
    int underFileSizeLimit(rlim_t limit, const std::function<bool()>& write) {
        // The size limit and the ignored signal apply to a whole process, and a lowered hard limit
        // cannot normally be raised again, so they are set in a child. It leaves through _exit,
        // which skips the exit handlers and buffered output inherited from the test program.
        pid_t child = ::fork();
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);  // the write itself fails with EFBIG instead
            rlimit cap{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &cap);
            ::_exit(write() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child killed by a signal gives -1, so a crash cannot pass for the reported failure,
        // which is 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir_;
};

TEST_F(FileIoTest, ReadsRegularFilesWhole) {
    // Ten bytes counting the NUL in the middle; without the length the string would stop after
    // "head".
    const std::string bytes("head\0tail\n", 10);
    std::ofstream(dir_ / "a.bin", std::ios::binary) << bytes;
    std::ofstream(dir_ / "empty");
    auto read = eng::readFile(dir_ / "a.bin");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.bytes, bytes);
    EXPECT_EQ(eng::readFile(dir_ / "empty").bytes, "");
}

TEST_F(FileIoTest, RefusesWhatIsNotARegularFileAsAValue) {
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    // One byte over the limit of 99 used below, the smallest excess that must be refused.
    std::ofstream(dir_ / "big") << std::string(100, 'x');
    const struct {
        fs::path file;
        std::uint64_t limit;
        const char* why;
    } cases[] = {
        {dir_ / "folder", 1 << 20, "not a regular file"},
        {dir_ / "pipe", 1 << 20, "not a regular file"},  // would block a plain read forever
        {dir_ / "missing", 1 << 20, "cannot open"},
        {dir_ / "big", 99, "more than"},
    };
    for (const auto& c : cases) {
        auto read = eng::readFile(c.file, c.limit);
        EXPECT_FALSE(read) << c.file;
        EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error;
        // The error must name the file as well as the reason.
        EXPECT_NE(read.error.find(c.file.filename().string()), std::string::npos) << read.error;
    }
}

TEST_F(FileIoTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = dir_ / "save.json";
    std::ofstream(file) << "old";
    ASSERT_TRUE(eng::writeFileAtomic(file, "new contents"));
    EXPECT_EQ(contents(file), "new contents");
    expectOnlyFile(file);
}

TEST_F(FileIoTest, WriteIntoAMissingFolderOrOverAFolderFails) {
    fs::create_directories(dir_ / "taken");
    // The first target lacks its parent folder; the second has a folder where the file should go.
    for (const fs::path& target : {dir_ / "nowhere" / "f", dir_ / "taken"}) {
        auto written = eng::writeFileAtomic(target, "x");
        EXPECT_FALSE(written.ok()) << target;
        EXPECT_FALSE(written.error.empty());
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A disk that fills mid-write must neither replace the good file nor leave the temporary behind.
TEST_F(FileIoTest, AFullDiskKeepsTheOldFileAndReportsTheFailure) {
    const fs::path file = dir_ / "data.bin";
    std::ofstream(file) << "good old data";
    // 64 KiB is sixteen times the 4096 bytes allowed, so the write is cut off partway. The
    // expected 1 means that it returned and reported the failure.
    const std::string large(64 * 1024, 'n');
    EXPECT_EQ(underFileSizeLimit(4096, [&] { return eng::writeFileAtomic(file, large).ok(); }), 1);
    EXPECT_EQ(contents(file), "good old data");
    expectOnlyFile(file);
}

TEST_F(FileIoTest, BundleArchiveWriteFailsWithoutLosingTheOldArchive) {
    const fs::path file = dir_ / "level.bundle";
    // Written in the parent, where no limit applies. The archive is a regular file here, although
    // its name has the suffix that other bundles use for a folder.
    ASSERT_TRUE(eng::AssetBundle::writeArchive(file, {{"a", "first"}}));
    const std::string before = contents(file);
    EXPECT_EQ(underFileSizeLimit(
                  4096,
                  [&] {
                      return eng::AssetBundle::writeArchive(file, {{"a", std::string(64 * 1024, 'z')}});
                  }),
              1);
    EXPECT_EQ(contents(file), before);
    expectOnlyFile(file);
}

}  // namespace
