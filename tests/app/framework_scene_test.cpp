/*
 * Drives the Framework scene with timed scripts, then judges each run by its exit code and by what
 * it leaves behind. A failed expect inside a script shows up as the returned code, so the
 * assertion on that code covers the whole script. Checks made after the run read the dumped object
 * tree or the dumped store instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/app/program_run.h"

namespace {

class FrameworkSceneTest : public program_test::ProgramRun {
  protected:
    FrameworkSceneTest() {
        options_.scene = "Framework";
        options_.lang = "en";
    }
    // Assigns the host settings on each call, so a call without them clears those of the call
    // before. The two runs of the developer test rely on this.
    int run(const std::string& script, std::vector<std::string> host = {}) {
        options_.hostSettings = std::move(host);
        return ProgramRun::run(script);
    }
    std::string stored(const std::string& key) const { return dumpedStore()[key]; }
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
    auto tree = nlohmann::json::parse(std::ifstream(treeFile()));
    for (const auto& object : tree["objects"]) {
        // A substring search also catches a leftover child of a panel, not just its root.
        std::string path = object["path"];
        EXPECT_EQ(path.find("Canvas/SetPanel"), std::string::npos) << "closed: " << path;
        EXPECT_EQ(path.find("Canvas/CheckPanel"), std::string::npos) << "closed: " << path;
    }
}

TEST_F(FrameworkSceneTest, TheDeveloperPanelNeedsTheDeveloperSetting) {
    // The panel is absent at frame 10, which makes the run return 1; the same tap with developer=1
    // must return 0.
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
