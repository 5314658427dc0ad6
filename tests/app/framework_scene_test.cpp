#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "tests/support/temp_folder.h"

namespace {

class FrameworkSceneTest : public ::testing::Test {
  protected:
    int run(const std::string& script, std::vector<std::string> host = {}) {
        std::ofstream(folder / "script.txt") << script;
        app::ProgramOptions options;
        options.headless = true;
        options.scene = "Framework";
        options.lang = "en";
        options.script = (folder / "script.txt").string();
        options.dataDir = (folder / "data").string();
        options.dumpStore = (folder / "store.json").string();
        options.dumpTree = (folder / "tree.json").string();
        options.hostSettings = std::move(host);
        app::Program program(options);
        if (!program.start()) return -1;
        return program.run();
    }
    std::string stored(const std::string& key) {
        auto store = nlohmann::json::parse(std::ifstream(folder / "store.json"));
        for (const auto& entry : store["keys"]) {
            if (entry["key"] == key) return entry["value"].get<std::string>();
        }
        return {};
    }
    eng::test::TempFolder folder{"framework_scene"};
};

TEST_F(FrameworkSceneTest, EveryPanelOpensFromAScriptAndClosesAgain) {
    EXPECT_EQ(run("at 3 tap Canvas/Buttons/BtnSettings\n"
                  "at 30 expect Canvas/SetPanel/Window/RowMusic/TogMusic\n"
                  "at 31 tap Canvas/SetPanel/Window/BtnClose\n"
                  "at 60 tap Canvas/Buttons/BtnCheckin\n"
                  "at 90 expect Canvas/CheckPanel/Window/Cells/Day7\n"
                  "at 91 tap Canvas/CheckPanel/Window/BtnClose\n"
                  "at 120 tap Canvas/Buttons/BtnToast\n"
                  "at 130 expect VoskarSDK_CanvasDontDestory/ToastNode\n"
                  "at 131 tap Canvas/Buttons/BtnLoading\n"
                  "at 135 expect VoskarSDK_CanvasDontDestory/Loading\n"
                  "at 200 quit\n",
                  {"developer=1"}),
              0);
    auto tree = nlohmann::json::parse(std::ifstream(folder / "tree.json"));
    for (const auto& object : tree["objects"]) {
        std::string path = object["path"];
        EXPECT_EQ(path.find("Canvas/SetPanel"), std::string::npos) << "closed: " << path;
        EXPECT_EQ(path.find("Canvas/CheckPanel"), std::string::npos) << "closed: " << path;
    }
}

TEST_F(FrameworkSceneTest, TheDeveloperPanelNeedsTheDeveloperSetting) {
    EXPECT_EQ(run("at 3 tap Canvas/Buttons/BtnDeveloper\nat 10 expect Canvas/BuriedPointInfoPanel\n"), 1);
    EXPECT_EQ(run("at 3 tap Canvas/Buttons/BtnDeveloper\nat 10 expect Canvas/BuriedPointInfoPanel\n"
                  "at 11 tap Canvas/BuriedPointInfoPanel/BtnClose\nat 20 quit\n",
                  {"developer=1"}),
              0);
}

TEST_F(FrameworkSceneTest, TheCheckInPaysTheDaysCoinsSavedBeforeTheFlightEnds) {
    // Quit three frames after the tap: the coins are still flying, the balance is already stored.
    ASSERT_EQ(run("at 3 tap Canvas/Buttons/BtnCheckin\nat 30 tap Canvas/CheckPanel/Window/Cells/Day1\n"
                  "at 33 expect VoskarSDK_CanvasDontDestory/Gold(Clone)(Clone)\nat 33 quit\n"),
              0);
    EXPECT_EQ(stored("Key_Gold"), "220") << "the starting 200 and day one's 20";
    EXPECT_EQ(stored("VoskarSDKcheckinData_checkCount"), "1");
}

}  // namespace
