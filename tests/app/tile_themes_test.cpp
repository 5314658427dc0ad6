// The tile-match game's theme screens driven through the program: the side panel slides in from its tab, a
// locked theme's entry opens the unlock panel, and its coin button buys the theme or is refused; the chosen
// theme is what the next start shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/program_run.h"

namespace {

constexpr const char* kEntries = "Canvas/ThemeRight/ThemeRight/scroll/viewport/content/";

// Opens the side panel and the unlock panel of theme 4, then presses its coin button.
std::string buyThemeFour() {
    return std::string(
               "at 1 await Canvas/ThemeRight/ThemeRight/btnShow\n"
               "at 10 tap Canvas/ThemeRight/ThemeRight/btnShow\n"
               "at 70 tap ") +
           kEntries +
           "theme4\n"
           "at 71 await Canvas/unLockThemePanel/window/btn_gold\n"
           "at 110 tap Canvas/unLockThemePanel/window/btn_gold\n"
           "at 170 quit\n";
}

class TileThemesProgram : public program_test::ProgramRun {
  protected:
    TileThemesProgram() {
        options_.scene = "ZaPi_ThemesPreview";
        options_.lang = "en";
    }
};

TEST_F(TileThemesProgram, ALockedThemeIsBoughtForItsPriceAndIsInUseAfterARestart) {
    seedStore({{"Key_Gold", "600"}});
    ASSERT_EQ(run(buyThemeFour()), 0);
    auto values = dumpedStore();
    EXPECT_EQ(values["Key_Gold"], "100");
    EXPECT_EQ(values["ZaPiskinData_curThemeId"], "4");
    EXPECT_EQ(values["ZaPiskinData_skinUnlockList"], "[0,1,2,3,4]");
    EXPECT_EQ(values["ZaPiskinData_newSkinUnlockList"], "[]");

    ASSERT_EQ(run(std::string("at 1 await ") + kEntries + "theme4/inUsing\nat 5 quit\n"), 0)
        << "after a restart the bought theme's entry is the one in use";
}

// Whether the dumped tree holds the object active; "<missing>" when it is not there.
std::string activeIn(const std::filesystem::path& tree, const std::string& path) {
    std::ifstream in(tree);
    auto dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_object() && dump.contains("objects"))
        for (const auto& object : dump["objects"])
            if (object.value("path", "") == path)
                return object.value("activeInHierarchy", false) ? "active" : "inactive";
    return "<missing>";
}

TEST_F(TileThemesProgram, AFreeThemeIsChosenFromItsEntryAndTheOldOneLetGo) {
    const std::string script = std::string(
                                   "at 1 await Canvas/ThemeRight/ThemeRight/btnShow\n"
                                   "at 10 tap Canvas/ThemeRight/ThemeRight/btnShow\n"
                                   "at 70 tap ") +
                               kEntries + "theme2\nat 80 await " + kEntries + "theme2/inUsing\nat 90 quit\n";
    ASSERT_EQ(run(script), 0);
    EXPECT_EQ(dumpedStore()["ZaPiskinData_curThemeId"], "2");
    EXPECT_EQ(activeIn(treeFile(), std::string(kEntries) + "theme0/inUsing"), "inactive");
    EXPECT_EQ(activeIn(treeFile(), std::string(kEntries) + "theme0/canChange"), "active");
}

// The horizontal centre of an object's rect on screen in a dumped tree (reference units); -1 when absent.
float centreXIn(const std::filesystem::path& tree, const std::string& path) {
    std::ifstream in(tree);
    auto dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_object() && dump.contains("objects"))
        for (const auto& object : dump["objects"])
            if (object.value("path", "") == path && object.contains("rect"))
                return object["rect"][0].get<float>() + object["rect"][2].get<float>() / 2;
    return -1;
}

TEST_F(TileThemesProgram, InReviewModeTheUnlockPanelOffersOnlyTheCoinButtonCentred) {
    struct Case {
        const char* review;
        const char* video;
        bool centred;
    };
    for (const Case& c : {Case{"review=1", "inactive", true}, Case{"review=0", "active", false}}) {
        SCOPED_TRACE(c.review);
        options_.hostSettings = {c.review};
        clearData();
        std::string script = buyThemeFour();
        script.replace(script.find("at 110 tap"), std::string::npos, "at 110 quit\n");
        ASSERT_EQ(run(script), 0);
        EXPECT_EQ(activeIn(treeFile(), "Canvas/unLockThemePanel/window/btn_lookVideo"), c.video);
        EXPECT_EQ(centreXIn(treeFile(), "Canvas/unLockThemePanel/window/btn_gold") == 360, c.centred);
    }
}

// The coin button pressed twice in a row charges once; a kill right after the press keeps the theme bought,
// chosen and paid for, once.
TEST_F(TileThemesProgram, ABoughtThemeIsChargedOnceAndAKillRightAfterThePressKeepsIt) {
    seedStore({{"Key_Gold", "1200"}});
    std::string twice = buyThemeFour();
    twice.replace(twice.find("at 170 quit"), 11,
                  "at 111 tap Canvas/unLockThemePanel/window/btn_gold\nat 170 quit");
    ASSERT_EQ(run(twice), 0);
    EXPECT_EQ(dumpedStore()["Key_Gold"], "700");

    clearData();
    seedStore({{"Key_Gold", "600"}});
    const std::filesystem::path marker = dir() / "pressed.json";
    std::string killed = buyThemeFour();
    killed.replace(killed.find("at 170 quit"), 11, "at 111 dump-store " + marker.string());
    ASSERT_TRUE(runAndKillAfter(killed, marker, std::chrono::milliseconds(0)));
    ASSERT_EQ(run("at 5 quit\n"), 0);
    auto values = dumpedStore();
    EXPECT_EQ(values["Key_Gold"], "100");
    EXPECT_EQ(values["ZaPiskinData_curThemeId"], "4");
    EXPECT_EQ(values["ZaPiskinData_skinUnlockList"], "[0,1,2,3,4]");
}

TEST_F(TileThemesProgram, TooFewCoinsChangeNothingAndKeepThePanelOpen) {
    seedStore({{"Key_Gold", "499"}});
    std::string script = buyThemeFour();
    script.replace(script.find("at 170 quit"), 11,
                   "at 160 expect Canvas/unLockThemePanel/window\nat 170 quit");
    ASSERT_EQ(run(script), 0);
    auto values = dumpedStore();
    EXPECT_EQ(values["Key_Gold"], "499");
    EXPECT_EQ(values["ZaPiskinData_curThemeId"], "0");
    EXPECT_EQ(values["ZaPiskinData_skinUnlockList"], "[0,1,2,3]");
}

}  // namespace
