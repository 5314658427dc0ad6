// The SDK's demonstration scenes played through the program as a developer would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/sdk_settings.h"
#include "tests/app/program_run.h"

namespace {

// Each test writes a script of frame-numbered taps and expectations, runs the whole program on it
// from the demo's main scene, and then judges the files the run dumped. run() must therefore come
// before textAt() or any reading of a dump. Within a test the data folder carries over from one
// run to the next, which lets a second run read what the first one stored. The frame gaps in the
// scripts leave time for panels and scene changes.
class SdkDemo : public program_test::ProgramRun {
  protected:
    SdkDemo() {
        options_.scene = "mainScene";
        options_.lang = "en";
    }
    // The settings are static and the program runs inside the test process, so without the reset
    // they would carry over into the next test.
    void TearDown() override { VoskarSDK_Settings::reset(); }

    // Hides the base's run() so that each call replaces the host settings; a call without any
    // clears those of the call before.
    int run(const std::string& script, std::vector<std::string> host = {}) {
        options_.hostSettings = std::move(host);
        return ProgramRun::run(script);
    }
    // Looks in the last run's tree dump. An object without text gives an empty string and an
    // absent path gives "<missing>", so the two failures can be told apart.
    std::string textAt(const std::string& path) {
        auto tree = nlohmann::json::parse(std::ifstream(treeFile()));
        for (const auto& object : tree["objects"])
            if (object["path"] == path) return object.value("text", "");
        return "<missing>";
    }
};

TEST_F(SdkDemo, ThePrivacyIconOpensThePolicyWhichCannotLoadWithoutADataServer) {
    ASSERT_EQ(run("at 3 tap Canvas/Buttons/showysIcon\n"
                  "at 5 tap Canvas/yins/voskar_yinsiIcon\n"
                  "at 10 expect Canvas/yinsiConfirm/ysNd\n"
                  "at 11 tap Canvas/yinsiConfirm/ysNd/Back\n"
                  "at 14 dump-tree " +
                  (dir() / "closed.json").string() +
                  "\n"
                  "at 15 tap Canvas/Buttons/showysIcon\n"
                  "at 16 quit\n"),
              0);
    // Reads the dump made in mid-run at frame 14, three frames after Back was tapped.
    auto closed = nlohmann::json::parse(std::ifstream(dir() / "closed.json"));
    for (const auto& object : closed["objects"]) EXPECT_NE(object["path"], "Canvas/yinsiConfirm");
}

TEST_F(SdkDemo, TheAgeBadgeOpensTheNoticeInEnglish) {
    ASSERT_EQ(run("at 3 tap Canvas/Buttons/showAge\n"
                  "at 5 tap Canvas/age/voskar_shiling\n"
                  "at 40 expect Canvas/ageAppropriate/panel\n"
                  "at 41 quit\n"),
              0);
    EXPECT_EQ(textAt("Canvas/ageAppropriate/panel/Ribbon/Title"), "Age Reminder");
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this phrase.
    EXPECT_EQ(
        textAt("Canvas/ageAppropriate/panel/Scroll/Viewport/Content/Text").rfind("1. The game is simple", 0),
        0u);
}

TEST_F(SdkDemo, ARewardedVideoPlaysOnTheSimulatedHostAndTheScenesLeadBackAndForth) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is put back before the first ASSERT
    // can leave the test.
    auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    int code =
        run("at 3 tap Canvas/Buttons/lookVideo\n"
            "at 80 tap Canvas/Buttons/goScene2\n"
            "at 90 expect Canvas/return\n"
            "at 91 tap Canvas/return\n"
            "at 100 expect Canvas/Buttons\n"
            "at 101 quit\n",
            {"video_delay=0.5"});
    eng::setLogSink(previous);
    ASSERT_EQ(code, 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "toast shown: ---视频观看完成"), lines.end());

    // What the demonstration stores: its record, the starting coins, the device id.
    // Numbers (the audio manager's stored float volume) are kept as their JSON text.
    auto values = dumpedStore();
    EXPECT_EQ(values["YouGameNamesaveObj"], R"({"Num1":7,"Str1":"Seven","bol1":false})");
    EXPECT_EQ(values["Key_Gold"], "20");
    // 32 characters are a UUID's hex digits without its four hyphens.
    EXPECT_EQ(values["voskar_sdk_openid_uuid"].size(), 32u);
}

}  // namespace

namespace {

// Nothing is typed before saving, so the panel's untouched fields are what gets stored.
TEST_F(SdkDemo, TheStoragePanelFromItsBundleSkipsFieldsThatHoldNoNumber) {
    ASSERT_EQ(run("at 3 tap Canvas/Buttons/storageTest\n"
                  "at 30 tap Canvas/storageTestPanel/Window/save\n"
                  "at 31 quit\n"),
              0);
    std::map<std::string, nlohmann::json> stored;
    const auto dump = nlohmann::json::parse(std::ifstream(storeFile()));
    // Values stay JSON here, so the checks cover the type as well: a stored number 1 would not
    // equal the string "1". A missing key reads as null, which differs from the empty string.
    for (const auto& entry : dump["keys"]) stored[entry["key"].get<std::string>()] = entry["value"];
    EXPECT_EQ(stored["YouGameNamevyr_TestBool"], "1");
    EXPECT_EQ(stored["YouGameNamevyr_TestString"], "");
    EXPECT_EQ(stored.count("YouGameNamevyr_TestInt"), 0u) << "an empty number field is not stored";
    EXPECT_EQ(stored.count("YouGameNamevyr_TestFloat"), 0u);

    ASSERT_EQ(run("at 3 tap Canvas/Buttons/storageTest\n"
                  "at 30 tap Canvas/storageTestPanel/Window/read\n"
                  "at 31 quit\n"),
              0);
    // The flag comes back from the first run's store; the two numbers that were never stored read
    // as zero.
    EXPECT_EQ(textAt("Canvas/storageTestPanel/Window/Result"),
              "bool: true\nint: 0\nfloat: 0.000000\nstring: ");
}

TEST_F(SdkDemo, TheMathPanelFromItsBundleShowsTheTimeAndIgnoresAStampThatIsNoNumber) {
    // The stamp field is tried first, while it holds no number; the time tapped one frame later
    // must still be shown.
    ASSERT_EQ(run("at 3 tap Canvas/Buttons/mathTest\n"
                  "at 30 tap Canvas/mathToolTestPanel/Window/normalize\n"
                  "at 31 tap Canvas/mathToolTestPanel/Window/getTimeStemp\n"
                  "at 32 quit\n"),
              0);
    const std::string shown = textAt("Canvas/mathToolTestPanel/Window/Result");
    // Needed before the digit check, since all_of is true for an empty string.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << shown;
}

TEST_F(SdkDemo, TheSettingsAndCheckInCopiesOpenFromTheDemoGamesFolder) {
    // The settings panel is closed at frame 31, well before the check-in button is tapped at 60,
    // so the two panels are opened one after the other.
    ASSERT_EQ(run("at 3 tap Canvas/Buttons/set\n"
                  "at 30 expect Canvas/setPanel/Window/RowMusic/TogMusic\n"
                  "at 31 tap Canvas/setPanel/Window/BtnClose\n"
                  "at 60 tap Canvas/Buttons/signe\n"
                  "at 90 expect Canvas/checkinPanel\n"
                  "at 91 quit\n"),
              0);
}

}  // namespace
