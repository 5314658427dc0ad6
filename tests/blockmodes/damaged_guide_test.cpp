// Tutorial guide files with the wrong types, nulls and numbers as text: each step reads what it can, the rest
// keeps its default with a log line, and nothing throws (an escaping type error ended every classic start).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "blockmodes/classic/block_tray_hud.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/classic/normal_guide_mgr.h"
#include "blockmodes/savewood/savewood_game_ui.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// A resource root of its own holding one guide file, and a world that reads from it.
class DamagedGuide : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    DamagedGuide() : root_(fs::temp_directory_path() / ("pb_guide_" + std::to_string(::getpid()))) {}
    ~DamagedGuide() override { fs::remove_all(root_); }

    // The file is complete before the world is created: the unnamed stream closes at the end of
    // its statement, which flushes the text. Calling this again replaces the world.
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
        world_ = std::make_unique<eng::World>(root_);
    }

    fs::path root_;
    std::unique_ptr<eng::World> world_;
};

struct GuideCase {
    const char* what;
    const char* text;
};

// Each text is well-formed JSON whose values have the wrong type or range, so the damage gets past
// the parser and must be caught member by member. 1e20, for example, is a valid number that no int
// can hold.
const GuideCase kClassicCases[] = {
    {"type a number", R"({"normal": [{"type": 5, "basketId": 12}]})"},
    {"basket id as text", R"({"normal": [{"type": "basket", "basketId": "12"}]})"},
    {"basket id past int", R"({"normal": [{"type": "basket", "basketId": 1e20}]})"},
    {"nulls everywhere", R"({"normal": [{"type": null, "basketId": null, "stage": null, "figerGoal": null,
                                         "tipArea": null}], "starGoalData": null})"},
    {"stage of text", R"({"normal": [{"type": "basket", "stage": [["-1", "1"], [null]]}]})"},
    {"finger goal of text", R"({"normal": [{"type": "basket", "figerGoal": ["9", 4, true, 0]}]})"},
    {"tip area cells of text", R"({"normal": [{"type": "basket", "tipArea": [[9, "3"], [null, 1], 7]}]})"},
    {"steps not a list", R"({"normal": {"type": "basket"}})"},
    {"award key a number",
     R"({"starGoalData": [{"starNum": 6, "award": [{"key": 5, "value": 1, "type": 2}]}]})"},
    {"award value as text",
     R"({"starGoalData": [{"starNum": "6", "award": [{"key": "magnet", "value": "3"}]}]})"},
    {"award not a list", R"({"starGoalData": [{"starNum": 6, "award": {"key": "magnet"}}]})"},
    {"star goals not objects", R"({"starGoalData": [5, null, "x", [1]]})"},
};

// Takes the parameter interface beside the fixture, so that plain and parameterised tests can
// share the same fixture base.
class DamagedClassicGuide : public DamagedGuide, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(DamagedClassicGuide, ReadsWithoutThrowingAndLogs) {
    write("Q5_BNormal/config/guide.json", GetParam().text);
    // Capture starts after the world exists, so messages from creating it cannot pass for a report
    // of the damage.
    eng::test::LogCapture log;
    Q5_BNormal_GuideMgr guide;
    // The star goals are static and loading a guide can replace them, so they are copied here and
    // put back at the end for the tests that follow.
    const auto goalsBefore = Q5_BNormal_GameUI::starGoalConfig;
    EXPECT_NO_THROW(guide.init("normal"));
    EXPECT_FALSE(log.lines.empty()) << "the damage went unreported";
    Q5_BNormal_GameUI::starGoalConfig = goalsBefore;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedClassicGuide, ::testing::ValuesIn(kClassicCases),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in parameter
                             // names, so spaces are dropped: "type a number" becomes
                             // "typeanumber". The cast matters because isalnum is undefined for
                             // negative char values.
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// Damage is confined to the smallest member that can stand alone. A numeric type becomes empty
// text while the basket id 12 beside it is kept, and a numeric award key becomes empty while its
// value 2 survives. A tip area is different: one bad cell drops the list, since half an area would
// point at the wrong place.
TEST_F(DamagedGuide, AClassicStepKeepsWhatIsSoundBesideADamagedMember) {
    write(
        "Q5_BNormal/config/guide.json",
        R"({"normal": [{"type": 5, "basketId": 12, "figerGoal": [9, 4, 0, 0], "tipArea": [[9, 3], [9, "4"]]}],
              "starGoalData": [{"starNum": 4, "award": [{"key": 7, "value": 2, "type": 1}]}]})");
    eng::test::LogCapture log;
    const auto goalsBefore = Q5_BNormal_GameUI::starGoalConfig;
    Q5_BNormal_GuideMgr guide;
    guide.init("normal");
    // The size is asserted before indexing, because a step dropped whole would make the lines
    // below read past the end.
    ASSERT_EQ(guide.config.size(), 1u);
    EXPECT_EQ(guide.config[0].type, "");
    EXPECT_EQ(guide.config[0].basketId, 12);
    EXPECT_EQ(guide.config[0].figerGoal, (std::vector<int>{9, 4, 0, 0}));
    EXPECT_TRUE(guide.config[0].tipArea.empty()) << "a list with a damaged cell is dropped whole";
    ASSERT_EQ(Q5_BNormal_GameUI::starGoalConfig.size(), 1u);
    EXPECT_EQ(Q5_BNormal_GameUI::starGoalConfig[0].starNum, 4);
    ASSERT_EQ(Q5_BNormal_GameUI::starGoalConfig[0].award.size(), 1u);
    EXPECT_EQ(Q5_BNormal_GameUI::starGoalConfig[0].award[0].key, "");
    EXPECT_EQ(Q5_BNormal_GameUI::starGoalConfig[0].award[0].value, 2);
    // Each damaged member must be named in the log, so one general message for the file is not
    // enough.
    EXPECT_TRUE(log.contains("\"type\"") && log.contains("\"key\"") && log.contains("\"tipArea\""));
    Q5_BNormal_GameUI::starGoalConfig = goalsBefore;
}

// The last case also holds a list entry that is null itself, not just a step with null members.
const GuideCase kWoodCases[] = {
    {"type a number", R"([{"type": 5, "stage": "0,2,1,1,2 3,1,0,0,2 ", "key": "guide_1"}])"},
    {"stage a number", R"([{"type": "move", "stage": 12, "key": "guide_1"}])"},
    {"key a list", R"([{"type": "move", "stage": "0,2,1,1,2 ", "key": ["guide_1"]}])"},
    {"nulls", R"([{"type": null, "stage": null, "key": null}, null])"},
};

class DamagedWoodGuide : public DamagedGuide, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(DamagedWoodGuide, ReadsWithoutThrowingAndLogs) {
    write("Q5_BSaveWood/config/guide.json", GetParam().text);
    eng::test::LogCapture log;
    Q5_BSaveWood_GameUI ui;
    // The resource path is given without the .json ending that the written file has.
    ui.guideTxt = "Q5_BSaveWood/config/guide";
    EXPECT_NO_THROW(ui.initGuide());
    EXPECT_FALSE(log.lines.empty()) << "the damage went unreported";
    // A damaged step stays in the list with defaults; dropping it would leave the guide empty.
    ASSERT_FALSE(ui.guideConfig.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedWoodGuide, ::testing::ValuesIn(kWoodCases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

}  // namespace
