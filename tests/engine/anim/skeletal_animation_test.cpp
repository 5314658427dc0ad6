/*
 * Tests the skeleton component inside a world, from loading a data file to the child objects and
 * images that show its parts. Stepping the world advances the animation state, which moves the
 * parts and calls listeners; skins change which sprite each part's image shows. The shipped
 * skeletons are checked against their expected durations, because game flows time themselves by
 * completions. Broken or missing data must still complete, so that such a flow cannot get stuck.
 */
#include "engine/anim/skeletal_animation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_registry.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SkeletalAnimationTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { registerAnimComponents(); }

    // A skeleton object built from a template, as scenes build them.
    SkeletalAnimation* make(nlohmann::json component) {
        // Setting a key also turns a null json value into an object, which is why make({}) works
        // for a component without fields.
        component["type"] = "SkeletalAnimation";
        GameObject* object =
            world.instantiate(nlohmann::json{{"name", "Skeleton"}, {"components", {component}}});
        return object ? object->getComponent<SkeletalAnimation>() : nullptr;
    }
    // Steps until the entry completes; the 1-based frame, or 0 after maxFrames.
    int framesToComplete(const TrackEntryPtr& entry, int maxFrames = 600) {
        // The flag is set from inside world.step, so checking it after each step gives the exact
        // frame.
        bool done = false;
        entry->onComplete([&done](TrackEntry&) { done = true; });
        for (int frame = 1; frame <= maxFrames; ++frame) {
            world.step(kFrame);
            if (done) return frame;
        }
        return 0;
    }

    // Data paths in the templates are relative to this folder and leave out the file extension.
    World world{TEST_SOURCE_DIR "/resources"};
};

// One animation in the resources folder and the length in seconds it must have. Changing a shipped
// duration means changing its row below as well.
struct ShippedAnimation {
    const char* file;
    const char* animation;
    float duration;
};

// Adds the parameter to the plain fixture, so these tests share its world and helpers.
class ShippedSkeletons : public SkeletalAnimationTest,
                         public ::testing::WithParamInterface<ShippedAnimation> {};

TEST_P(ShippedSkeletons, LoadCleanlyAndCompleteAfterTheirDuration) {
    test::LogCapture log;
    auto* skeleton = make({{"data", std::string("common/skeletons/") + GetParam().file}});
    ASSERT_NE(skeleton, nullptr);
    // The message is evaluated only when the check fails, and then there is a first line to show.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_FALSE(skeleton->data().parts.empty());
    const AnimationData* animation = skeleton->data().findAnimation(GetParam().animation);
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->duration, GetParam().duration);
    // Rounded to the nearest frame, since the float product may fall slightly off a whole number:
    // 0.8 s gives 48 frames and 2.4 s gives 144.
    int frames = static_cast<int>(std::lround(GetParam().duration * 60));
    EXPECT_EQ(framesToComplete(skeleton->setAnimation(0, GetParam().animation, false)), frames);
}

INSTANTIATE_TEST_SUITE_P(Defaults, ShippedSkeletons,
                         ::testing::Values(ShippedAnimation{"logo", "animation", 1.5f},
                                           ShippedAnimation{"curtain", "close", 0.5f},
                                           ShippedAnimation{"curtain", "open", 0.5f},
                                           ShippedAnimation{"star_burst", "animation", 0.8f},
                                           ShippedAnimation{"coin_burst", "animation", 1.0f},
                                           ShippedAnimation{"combo", "animation", 1.2f},
                                           ShippedAnimation{"fireworks", "animation", 2.4f}),
                         [](const auto& info) {
                             // Test names have to be unique, and curtain appears twice, so the
                             // animation is part of the name, as in curtain_close.
                             return std::string(info.param.file) + "_" + info.param.animation;
                         });

TEST_F(SkeletalAnimationTest, TemplateAnimationPlaysOnWakeAndMovesParts) {
    auto* curtain = make({{"data", "common/skeletons/curtain"}, {"animation", "close"}});
    ASSERT_NE(curtain, nullptr);
    GameObject* left = curtain->partObject("left");
    ASSERT_NE(left, nullptr);
    // Part objects are created as direct children of the skeleton's object.
    EXPECT_EQ(left->parent(), &curtain->gameObject());
    // The first pose is already applied before any step, so the parts do not flash at the wrong
    // place.
    EXPECT_NEAR(left->transform().anchoredPosition().x, -550, 1e-3);
    // 30 frames are the whole 0.5 s of "close", which brings the left half from -550 to -180 and
    // the right half to its mirror position.
    for (int i = 0; i < 30; ++i) world.step(kFrame);
    EXPECT_NEAR(left->transform().anchoredPosition().x, -180, 0.5);
    EXPECT_NEAR(curtain->partObject("right")->transform().anchoredPosition().x, 180, 0.5);
}

TEST_F(SkeletalAnimationTest, SkinsSwitchTheSpritesOfParts) {
    test::LogCapture log;
    auto* logo = make({{"data", "common/skeletons/logo"}, {"skin", "gold"}});
    ASSERT_NE(logo, nullptr);
    // Reads the sprite from the part's image, so it checks what is drawn and not just what the
    // skin table says.
    auto spriteOn = [logo](const char* part) {
        return logo->partObject(part)->getComponent<UiImage>()->sprite;
    };
    EXPECT_EQ(spriteOn("star"), "coin");
    EXPECT_TRUE(logo->setSkin("default"));
    EXPECT_EQ(spriteOn("star"), "star");
    EXPECT_EQ(spriteOn("plate"), "ribbon");
    // An unknown skin is refused: the call returns false, logs the name and leaves the current
    // skin on.
    EXPECT_FALSE(logo->setSkin("no_such_skin"));
    EXPECT_EQ(logo->skin(), "default");
    EXPECT_TRUE(log.contains("no_such_skin"));
    logo->setSkin("gold");
    logo->initialize();  // back to the template's skin, tracks cleared
    EXPECT_EQ(logo->skin(), "gold");
    EXPECT_FALSE(logo->partObject("root")->getComponent<UiImage>()->enabled()) << "a joint draws nothing";
}

TEST_F(SkeletalAnimationTest, SkinCanHideAPart) {
    auto* skeleton = make({});
    skeleton->setData(std::make_shared<const SkeletonData>(parseSkeletonData(
        nlohmann::json::parse(
            R"({"parts": [{"name": "hat", "sprite": "star"}], "skins": {"bare": {"hat": ""}}})"),
        "hats")));
    // Fetched after setData, because the parts come from the data. The pointer stays good across
    // setSkin, which changes the image in place.
    UiImage* hat = skeleton->partObject("hat")->getComponent<UiImage>();
    EXPECT_TRUE(hat->enabled());
    skeleton->setSkin("bare");
    // Hiding disables the image only; the part's object remains.
    EXPECT_FALSE(hat->enabled());
    EXPECT_EQ(skeleton->spriteOf("hat"), "");
}

TEST_F(SkeletalAnimationTest, MalformedOrMissingFileGivesAnEmptySkeletonThatCompletesAtOnce) {
    test::TempFolder root("anim_broken_resources");
    // The json stops in the middle, so parsing fails. The second path, skeletons/absent, is never
    // written and covers a file that does not exist.
    root.write("skeletons/broken.json", "{\"parts\": [ {\"name\": ");
    // A separate world rooted in the temporary folder, declared after it so that the folder
    // outlasts the world.
    World broken(root.path());
    for (const char* path : {"skeletons/broken", "skeletons/absent"}) {
        test::LogCapture log;
        GameObject* object = broken.createObject("Skeleton");
        auto* skeleton = object->addComponent<SkeletalAnimation>();
        skeleton->setDataPath(path);
        EXPECT_TRUE(log.contains(path)) << path;
        EXPECT_TRUE(skeleton->data().parts.empty());
        bool completed = false;
        // "close" is unknown to an empty skeleton, yet it must complete on the next step like any
        // other unknown name.
        skeleton->setAnimation(0, "close", false)->onComplete([&](TrackEntry&) { completed = true; });
        broken.step(kFrame);
        EXPECT_TRUE(completed) << path;
    }
}

TEST_F(SkeletalAnimationTest, UnscaledSkeletonPlaysWhileTheGameIsPaused) {
    auto* scaled = make({{"data", "common/skeletons/curtain"}});
    auto* unscaled = make({{"data", "common/skeletons/curtain"}, {"unscaledTime", true}});
    world.setTimeScale(0);
    int completedScaled = 0, completedUnscaled = 0;
    scaled->setAnimation(0, "close", false)->onComplete([&](TrackEntry&) { ++completedScaled; });
    unscaled->setAnimation(0, "close", false)->onComplete([&](TrackEntry&) { ++completedUnscaled; });
    // 40 frames are about 0.67 s, enough for the 0.5 s animation on unscaled time.
    for (int i = 0; i < 40; ++i) world.step(kFrame);
    EXPECT_EQ(completedScaled, 0);
    EXPECT_EQ(completedUnscaled, 1);
    // Time stops at the duration when a non-looping animation finishes, so the last pose is held.
    EXPECT_NEAR(unscaled->currentTime(), 0.5f, 1e-4);
    EXPECT_EQ(unscaled->currentAnimationName(), "close");
}

TEST_F(SkeletalAnimationTest, CurtainFlowClosesHoldsAndOpensInItsDurations) {
    auto* curtain = make({{"data", "common/skeletons/curtain"}});
    std::vector<std::pair<std::string, int>> completions;
    int frame = 0;
    // Registered on the state and not on one entry, so it also hears the animations set later. It
    // captures frame by reference and thus records the frame being stepped when each completion
    // arrives.
    curtain->state().addCompleteListener([&](TrackEntry& entry) {
        completions.emplace_back(entry.animationName(), frame);
        // The hold loop starts from within the completion, so no frame passes with the curtain
        // idle.
        if (entry.animationName() == "close") curtain->setAnimation(0, "stay", true);
    });
    curtain->setAnimation(0, "close", false);
    for (frame = 1; frame <= 60; ++frame) world.step(kFrame);
    curtain->setAnimation(0, "open", false);
    // Carries on from frame 61, which is why frame is declared outside the loops. "open" was set
    // after frame 60 and lasts 30 frames, so it completes at 90.
    for (; frame <= 100; ++frame) world.step(kFrame);
    // The hold loop lasts a second, so the open arrives within its first lap and replaces it.
    ASSERT_EQ(completions.size(), 2u);
    // Two entries mean the hold loop reported no lap: started at frame 30, it would have completed
    // its first at frame 90.
    EXPECT_EQ(completions[0], (std::pair<std::string, int>{"close", 30}));
    EXPECT_EQ(completions[1], (std::pair<std::string, int>{"open", 90}));
    EXPECT_NEAR(curtain->partObject("left")->transform().anchoredPosition().x, -550, 1e-3);
}

TEST_F(SkeletalAnimationTest, DestroyingTheSkeletonEndsItsEntries) {
    auto* skeleton = make({{"data", "common/skeletons/logo"}});
    bool ended = false;
    // The animation loops, so it would not end by itself; the end can only come from the
    // destruction below.
    skeleton->setAnimation(0, "idle", true)->onEnd([&](TrackEntry&) { ended = true; });
    world.step(kFrame);
    world.destroy(&skeleton->gameObject());
    world.step(kFrame);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace eng
