// The number-merge board played through the program as a player would: opened from the hub's more-games
// dialog, shots by screen position, props and panels by path, then the store as the program dumps it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "engine/prefs/preferences.h"
#include "framework/common_init.h"
#include "framework/timer.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Column 0 a ladder that one 256 folds up; columns 1-4 alternate two large values each, no two neighbouring
// columns alike, so nothing there merges even after a column rises.
constexpr const char* kLadderBoard =
    "[[2048,8192,32768,8192,32768],[1024,16384,65536,16384,65536],[512,8192,32768,8192,32768],[256,16384,"
    "65536,16384,65536],[0,8192,32768,8192,32768],[0,16384,65536,16384,65536],[0,8192,32768,8192,32768],[0,0,"
    "0,0,0]]";

class NumberMergeProgram : public ::testing::Test {
  protected:
    NumberMergeProgram() : dir_("number_merge_program") {}
    void SetUp() override {
        VoskarSDKTimer::Reset();
        VoskarSDK_CommonInit::ResetProcessState();
    }
    void TearDown() override {
        VoskarSDKTimer::Reset();
        VoskarSDK_CommonInit::ResetProcessState();
    }

    void seed(const std::map<std::string, std::string>& strings, const std::map<std::string, int>& ints) {
        eng::preferences().open(dir_.path() / "data");
        for (const auto& [key, value] : strings) eng::preferences().setString(key, value);
        for (const auto& [key, value] : ints) eng::preferences().setInt(key, value);
        eng::preferences().close();
    }

    int run(const fs::path& script) {
        app::ProgramOptions options;
        options.headless = true;
        options.seed = 11;
        options.lang = "en";
        options.script = script.string();
        options.dataDir = (dir_.path() / "data").string();
        options.dumpStore = (dir_.path() / "store.json").string();
        app::Program program(options);
        if (!program.start()) return -1;
        return program.run();
    }

    std::map<std::string, std::string> store() const {
        std::map<std::string, std::string> values;
        auto dump = nlohmann::json::parse(std::ifstream(dir_.path() / "store.json"));
        for (const auto& entry : dump["keys"])
            values[entry["key"].get<std::string>()] =
                entry["value"].is_string() ? entry["value"].get<std::string>() : entry["value"].dump();
        return values;
    }

    eng::test::TempFolder dir_;
};

TEST_F(NumberMergeProgram, FromTheMoreGamesDialogThroughAChainTheHammerAndGameOverBackHome) {
    seed({{"Q5_3_2048_3_MapInfo", kLadderBoard}, {"Q5_3_2048_3_firstsign", "0"}, {"Key_Gold", "1000"}},
         {{"Q5_3_2048_3_GameScoreNum", 100},
          {"Q5_3_2048_3_MainTypeNum", 256},
          {"Q5_3_2048_3_SecondTypeNum", 2}});
    ASSERT_EQ(run(fs::path(TEST_SOURCE_DIR) / "tests/app/scripts/number_merge_game.txt"), 0);
    auto values = store();
    // 100 saved, the chain 512 + 1024 + 2048 + 4096, then 4, 8, 8 and 16 from the shots into the first
    // column.
    EXPECT_EQ(values["Q5_3_2048_3_GameScoreNum"], "7820");
    EXPECT_EQ(values["Q5_3_2048_3_RecordNum"], "7820");
    // 1000 seeded, 2 x 24 for the first 4096 (closing pays the plain amount) and 7820 / 500 at game over.
    EXPECT_EQ(values["Key_Gold"], "1063");
    EXPECT_EQ(values["Q5_3_2048_HammerTool"], "9");
    EXPECT_EQ(values["useToolNum"], "1");
    EXPECT_EQ(values["gameOverAllNum"], "1");
    EXPECT_EQ(values["Q5_3_2048_3_CompoundomNumArr"], "[4096]");
    EXPECT_EQ(values["Q5_3_2048_3_AgainGame"], "1");  // the next visit starts a fresh board
}

}  // namespace
