/*
 * Checks downloadToFile by fetching loopback routes into a temporary folder and comparing what is
 * on disk afterwards. A finished download must create missing folders and hold the exact bytes,
 * while a failed one must leave an existing file untouched; neither may leave a .part file behind.
 */
#include "engine/net/http_download.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "loopback_server.h"

namespace {

namespace fs = std::filesystem;

class HttpDownloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder,
        // and remove_all clears what an earlier run with the same id left.
        dir_ = fs::temp_directory_path() / ("pb_download_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Polls for up to 500 rounds of at most 10 ms waiting, about five seconds, and returns the ok
    // flag of the callback. The callback is expected on failure too, so a false result means a
    // reported failure.
    bool run(const std::string& path, const fs::path& target) {
        bool saved = false, called = false;
        auto op =
            eng::downloadToFile(client_, server_.url(path), target, [&](bool ok, const eng::HttpResponse&) {
                saved = ok;
                called = true;
            });
        for (int i = 0; i < 500 && !op.isDone(); ++i) {
            client_.wait(std::chrono::milliseconds(10));
            client_.poll();
        }
        EXPECT_TRUE(called);
        return saved;
    }
    static std::string readAll(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    nettest::LoopbackServer server_;
    eng::HttpClient client_;
    fs::path dir_;
};

TEST_F(HttpDownloadTest, SavesTheWholeBodyIntoNewFolders) {
    fs::path target = dir_ / "bundles" / "level.pak";
    ASSERT_TRUE(run("/bytes?bytes=200000", target));
    EXPECT_EQ(readAll(target), nettest::patternBytes(200000));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

TEST_F(HttpDownloadTest, FailedDownloadKeepsTheOldFile) {
    fs::create_directories(dir_);
    fs::path target = dir_ / "level.pak";
    std::ofstream(target) << "the good old copy";
    EXPECT_FALSE(run("/status/500", target));
    // Unlike the 500 response, this transfer breaks after part of the body has arrived.
    EXPECT_FALSE(run("/truncated", target));
    EXPECT_EQ(readAll(target), "the good old copy");
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

}  // namespace
