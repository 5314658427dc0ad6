/*
 * Checks the two text parsers of the app, the command line and the input script, without starting
 * the program. Both return a result with an error string beside the parsed data, and an empty
 * error means success. The tests therefore assert the error first, so that a refused input stops
 * the test with its message before any step is indexed.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include "app/script.h"

namespace {

TEST(OptionsTest, ParsesEveryFixedFlag) {
    auto r =
        app::parseOptions({"--headless", "--size",       "540x960", "--scene",     "Home",   "--frames",
                           "30",         "--data-dir",   "/tmp/d",  "--seed",      "7",      "--lang",
                           "en",         "--screenshot", "a.png",   "--dump-tree", "t.json", "--dump-store",
                           "s.json",     "--script",     "s.txt",   "--host",      "video=0"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_EQ(o.scene, "Home");
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    // The seed is optional: a dropped one would read as 0 here and fail against 7.
    EXPECT_EQ(o.seed.value_or(0), 7u);
    EXPECT_EQ(o.lang, "en");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.dumpTree, "t.json");
    EXPECT_EQ(o.dumpStore, "s.json");
    EXPECT_EQ(o.script, "s.txt");
    ASSERT_EQ(o.hostSettings.size(), 1u);
}

TEST(OptionsTest, RejectsMalformedValues) {
    // Each row is a whole command line. "--frames" stands alone to lack its value, and 10x10 is
    // well formed yet refused for its size.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "720"}, {"--size", "10x10"},   {"--frames", "-1"}, {"--frames"},       {"--lang", "fr"},
        {"--seed", "x"},   {"--host", "novalue"}, {"--bogus"},        {"--data-dir", ""}, {"--script", ""}};
    for (const auto& args : bad) EXPECT_NE(app::parseOptions(args).error, "") << args[0];
}

TEST(ScriptTest, ParsesActionsSortedByFrame) {
    // The comment and the blank line give no step, and the other four come back in frame order 2,
    // 5, 10, 12, so the tap written first is steps[2].
    auto r = app::parseScript(
        "# comment\nat 10 tap Canvas/Play\nat 2 tap-at 360 640\n\nat 5 drag A B 12\nat 12 quit\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.steps.size(), 4u);
    EXPECT_EQ(r.steps[0].action, app::ScriptAction::TapAt);
    EXPECT_EQ(r.steps[1].action, app::ScriptAction::Drag);
    EXPECT_EQ(r.steps[1].paths, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(r.steps[1].numbers[0], 12);
    EXPECT_EQ(r.steps[2].paths[0], "Canvas/Play");
}

TEST(ScriptTest, AnAwaitWaitsTheFramesGivenOrTheDefault) {
    auto r = app::parseScript("at 3 await Canvas/Dialog 90\nat 4 await Canvas/Dialog\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.steps[0].action, app::ScriptAction::Await);
    EXPECT_EQ(r.steps[0].paths[0], "Canvas/Dialog");
    EXPECT_EQ(r.steps[0].numbers, std::vector<float>{90});
    EXPECT_EQ(r.steps[1].numbers, std::vector<float>{static_cast<float>(app::kDefaultAwaitFrames)});
}

TEST(ScriptTest, ReportsTheFirstBadLine) {
    // The second item is only a fragment of the message, so the rest of the wording can change
    // freely.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"at x tap A", "line 1"},
        {"tap A", "line 1"},
        {"at 1 jump A", "unknown action"},
        {"at 1 tap", "takes 1"},
        {"at 1 tap-at 1 y", "not a number"},
        {"at 1 drag-at 0 0 1 1 0", "at least one frame"},
        {"at 1 quit\nat 2 expect", "line 2"},
        {"at 1 await", "takes 1 or 2"},
        {"at 1 await A 5 6", "takes 1 or 2"},
        {"at 1 await A 0", "waits from 1"},
        {"at 1 await A 2.5", "waits from 1"},
        {"at 1 await A x", "not a number"}};
    for (const auto& [text, fragment] : cases) {
        auto r = app::parseScript(text);
        EXPECT_NE(r.error.find(fragment), std::string::npos) << text << " -> " << r.error;
        EXPECT_TRUE(r.steps.empty());
    }
}

// Each would once have been taken: a huge allocation, an overflowing cast or an empty step.
TEST(ScriptTest, RefusesNumbersOutOfRangeWithTheLineNumber) {
    // Several rows sit just past a limit: 100000001 against 100000000, 3601 against 3600. A 32-bit
    // float rounds 100000001 to 100000000, so the frame has to be checked at a higher precision.
    const std::vector<std::string> cases = {
        "at 1e30 quit",
        "at 100000001 quit",
        "at -1 quit",
        "at 2.5 quit",
        "at nan quit",
        "at inf quit",
        "at 1 drag-at 0 0 10 10 300000000",
        "at 1 drag A B 3601",
        "at 1 drag A B 1.5",
        "at 1 drag A B inf",
        "at 1 tap-at 1e30 5",
        "at 1 tap-at 5 nan",
    };
    for (const auto& text : cases) {
        auto r = app::parseScript("at 0 quit\n" + text);
        EXPECT_NE(r.error.find("line 2"), std::string::npos) << text << " -> " << r.error;
        EXPECT_TRUE(r.steps.empty()) << text;
    }
}

TEST(ScriptTest, AcceptsTheLimitsThemselves) {
    auto r =
        app::parseScript("at 100000000 quit\nat 0 drag-at 0 0 720 1280 3600\nat 1 tap-at -100000 100000\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.steps.size(), 3u);
    // The latest frame is written first and sorted last; the drag at frame 0 leads, its duration
    // following four coordinates.
    EXPECT_EQ(r.steps[2].frame, 100000000);
    EXPECT_EQ(r.steps[0].numbers[4], 3600);
}

}  // namespace
