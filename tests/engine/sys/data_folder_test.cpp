/*
 * Checks how the data folder is chosen and created and which app names are accepted. The path
 * rules are tested by passing the app name, the XDG value and the home folder as arguments. The
 * on-disk cases set a process-wide override instead, which the fixture clears after each test
 * together with its scratch folder.
 */
#include "engine/sys/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

TEST(ResolveDataFolder, PrefersAbsoluteXdgDataHome) {
    EXPECT_EQ(eng::resolveDataFolder("game", "/xdg/data", "/home/u"), fs::path("/xdg/data/game"));
}

TEST(ResolveDataFolder, RelativeXdgDataHomeIsIgnored) {
    EXPECT_EQ(eng::resolveDataFolder("game", "relative/dir", "/home/u"),
              fs::path("/home/u/.local/share/game"));
}

TEST(ResolveDataFolder, FallsBackToHomeThenTemp) {
    EXPECT_EQ(eng::resolveDataFolder("game", "", "/home/u"), fs::path("/home/u/.local/share/game"));
    EXPECT_EQ(eng::resolveDataFolder("game", "", "").filename(), "game");
}

class DataFolderOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("pb_sys_data_folder_" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override {
        eng::setDataFolderOverride({});
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(DataFolderOnDisk, OverrideIsCreatedWithItsParentsOnFirstUse) {
    const fs::path folder = root_ / "nested" / "saves";
    eng::setDataFolderOverride(folder);
    // Setting the override must not touch the disk; the missing parent and the folder appear with
    // the dataFolder() call.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(eng::dataFolder(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DataFolderOnDisk, AFileInTheWayIsLoggedNotThrown) {
    fs::create_directories(root_);
    {
        std::FILE* blocker = std::fopen((root_ / "taken").c_str(), "w");
        std::fclose(blocker);
    }
    std::string logged;
    // The sink holds a reference to the local string, so the previous sink has to return before
    // this test ends.
    auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view line) { logged += line; });
    eng::setDataFolderOverride(root_ / "taken" / "saves");
    EXPECT_EQ(eng::dataFolder(), root_ / "taken" / "saves");
    eng::setLogSink(previous);
    EXPECT_NE(logged.find("cannot create data folder"), std::string::npos);
}

TEST(AppName, RefusesNamesThatEscapeTheDataHome) {
    eng::setAppName("ok_name");
    for (const char* bad : {"", "..", "a/b"}) {
        eng::setAppName(bad);
        EXPECT_EQ(eng::appName(), "ok_name") << bad;
    }
    eng::setAppName("puzzlebox");
}

}  // namespace
