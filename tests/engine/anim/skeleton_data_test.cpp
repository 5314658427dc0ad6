/*
 * Feeds inline JSON to parseSkeletonData and checks the parts, skins and animations that come out.
 * One well-formed document serves the parsing and posing tests, while broken documents run through
 * a parameterised suite that checks how much survives and that something was logged. The posing
 * test takes data.setupPose() and lets applyAnimation overwrite it at chosen times; the curve test
 * calls shapeCurve directly. No parsed data passes from one test to the next.
 */
#include "engine/anim/skeleton_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/log_capture.h"

namespace eng {
namespace {

using nlohmann::json;

// The tests rely on what is left out here: hat has no size, implicit has no duration, and body's
// scale is one number for both axes.
const json kTwoParts = json::parse(R"({
  "parts": [
    {"name": "body", "sprite": "panel", "size": [200, 100], "position": [10, 20], "scale": 2, "alpha": 0.5},
    {"name": "hat", "parent": "body", "sprite": "star", "rotation": 30}
  ],
  "skins": {"gold": {"body": "coin", "hat": ""}},
  "animations": {
    "pop": {"duration": 1,
            "parts": {"body": {"move": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [100, 0]}],
                               "alpha": [{"time": 0, "value": 0, "curve": "step"}, {"time": 0.5, "value": 1}]}}},
    "implicit": {"parts": {"hat": {"rotate": [{"time": 0, "value": 0}, {"time": 0.75, "value": 90, "curve": "ease"}]}}}
  }
})");

TEST(SkeletonData, ReadsPartsWithParentsAndSetupPose) {
    SkeletonData data = parseSkeletonData(kTwoParts, "test");
    ASSERT_EQ(data.parts.size(), 2u);
    // parent is an index into parts, so hat's 0 means body.
    EXPECT_EQ(data.parts[1].parent, 0);
    EXPECT_EQ(data.parts[0].setup.position, (Vec2{10, 20}));
    EXPECT_EQ(data.parts[0].setup.scale, (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(data.parts[0].setup.alpha, 0.5f);
    EXPECT_FLOAT_EQ(data.parts[1].setup.rotation, 30);
    EXPECT_EQ(data.parts[1].size, (Vec2{100, 100}));
    ASSERT_NE(data.findSkin("gold"), nullptr);
    EXPECT_EQ(data.findSkin("gold")->at("hat"), "");
}

TEST(SkeletonData, DurationDefaultsToTheLastKey) {
    SkeletonData data = parseSkeletonData(kTwoParts, "test");
    EXPECT_FLOAT_EQ(data.findAnimation("pop")->duration, 1.0f);
    EXPECT_FLOAT_EQ(data.findAnimation("implicit")->duration, 0.75f);
}

TEST(SkeletonData, AnimationAddsToSetupAndMultipliesAlpha) {
    SkeletonData data = parseSkeletonData(kTwoParts, "test");
    auto pose = data.setupPose();
    const AnimationData& pop = *data.findAnimation("pop");
    applyAnimation(data, pop, 0.25f, pose);
    // Linear movement from 0 to 100 over one second gives 25 at 0.25 s, which is added to the
    // setup x of 10.
    EXPECT_NEAR(pose[0].position.x, 10 + 25, 1e-4);
    EXPECT_FLOAT_EQ(pose[0].alpha, 0.0f);  // a step key holds until the next key
    // The same pose goes in again although its alpha is now 0. Getting 0.5 shows that the call
    // works from the setup values and does not build on the previous result.
    applyAnimation(data, pop, 0.75f, pose);
    EXPECT_FLOAT_EQ(pose[0].alpha, 0.5f);   // key 1 times setup 0.5
    EXPECT_FLOAT_EQ(pose[1].rotation, 30);  // not animated by pop
}

TEST(KeyCurves, ShapeTheSegmentThatStartsAtTheKey) {
    struct Case {
        KeyCurve curve;
        float t, expected;
    };
    // Ease at a quarter matches (1 - cos(pi * 0.25)) / 2 = 0.1464466, EaseIn at one half matches
    // 0.5 * 0.5, and EaseOut mirrors it as 1 - 0.25.
    for (Case c : {Case{KeyCurve::Linear, 0.25f, 0.25f}, Case{KeyCurve::Step, 0.99f, 0.0f},
                   Case{KeyCurve::Ease, 0.5f, 0.5f}, Case{KeyCurve::Ease, 0.25f, 0.1464466f},
                   Case{KeyCurve::EaseIn, 0.5f, 0.25f}, Case{KeyCurve::EaseOut, 0.5f, 0.75f}}) {
        EXPECT_NEAR(shapeCurve(c.curve, c.t), c.expected, 1e-5) << static_cast<int>(c.curve) << " at " << c.t;
    }
}

struct BrokenCase {
    const char* label;
    const char* text;
    size_t parts;  // parts kept
    size_t animations;
};

class SkeletonDataRejects : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SkeletonDataRejects, BadInputLogsAndKeepsWhatIsUsable) {
    // The capture has to exist before the parse, or the warnings would go by unseen.
    test::LogCapture log;
    SkeletonData data = parseSkeletonData(json::parse(GetParam().text), "broken");
    EXPECT_EQ(data.parts.size(), GetParam().parts);
    EXPECT_EQ(data.animations.size(), GetParam().animations);
    EXPECT_FALSE(log.lines.empty());
}

// A bad part list empties the whole result: ParentListedLater loses its well-formed animation x
// too. Faults inside animations cost less: in AnimationNotAnObject x is dropped and y stays, while
// a bad key, an unknown part or a negative duration leaves the animation in place. The label
// becomes part of the test name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonDataRejects,
    ::testing::Values(BrokenCase{"NotAnObject", R"([1, 2])", 0, 0},
                      BrokenCase{"ParentListedLater",
                                 R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b"}],
                                            "animations": {"x": {"duration": 1}}})",
                                 0, 0},
                      BrokenCase{"RepeatedPartName", R"({"parts": [{"name": "a"}, {"name": "a"}]})", 0, 0},
                      BrokenCase{"PartsNotAnArray", R"({"parts": {"name": "a"}})", 0, 0},
                      BrokenCase{"AnimationNotAnObject",
                                 R"({"parts": [{"name": "a"}], "animations": {"x": 3, "y": {}}})", 1, 1},
                      BrokenCase{"KeyWithoutValue", R"({"parts": [{"name": "a"}],
                   "animations": {"x": {"parts": {"a": {"move": [{"time": 0.5}]}}}}})",
                                 1, 1},
                      BrokenCase{"UnknownPartInAnimation", R"({"parts": [{"name": "a"}],
                   "animations": {"x": {"duration": 1, "parts": {"zz": {"alpha": []}}}}})",
                                 1, 1},
                      BrokenCase{"NegativeDuration",
                                 R"({"parts": [{"name": "a"}], "animations": {"x": {"duration": -2}}})", 1,
                                 1},
                      BrokenCase{"WrongTypes", R"({"parts": [{"name": "a", "size": "big", "alpha": "x"}],
                   "skins": [1], "animations": {"x": {"duration": "long"}}})",
                                 1, 1}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace eng
