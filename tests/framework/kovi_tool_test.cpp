/*
 * Exercises a set of helper functions: raw and prefixed storage, number formatting and rounding,
 * shuffling, vibration, rolling scores, greying a UI subtree, child lookup and reward videos.
 * Storage tests compare the helpers with the preferences beneath them. The double vibration and
 * the number rolls play out over time, so those tests advance a timer or frames by hand. Toasts
 * and the platform are global hooks, which the fixture clears after each test.
 */
#include "framework/kovi_tool.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_service.h"
#include "engine/sys/language.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "framework/feedback_hooks.h"
#include "framework/platform_services.h"
#include "framework/storage_mgr.h"
#include "framework/ui_grey_out.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Collects toast texts and reads back recent haptic pulses, so tests can compare what the helpers
// asked for.
class KoviTool : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        eng::installTweens(world);
        eng::audioService().haptics().clearRecent();
        VoskarSDK_FeedbackHooks::showToast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        // The toast hook captures this fixture's pointer, so it must be emptied before the fixture
        // is destroyed or it would dangle.
        VoskarSDK_FeedbackHooks::showToast = {};
        VoskarSDK_PlatformServices::install(nullptr);
        eng::setSystemLanguageOverride("");
        FrameworkTest::TearDown();
    }
    std::vector<eng::HapticStrength> pulses() const {
        std::vector<eng::HapticStrength> seen;
        for (const auto& pulse : eng::audioService().haptics().recent()) seen.push_back(pulse.strength);
        return seen;
    }

    std::vector<std::string> toasts;
};

TEST_F(KoviTool, RawStringsBypassThePrefixTheKeyIndexAndTheChangeEvent) {
    int* changes = countEvent(VoskarSDK_StorageMgr::ON_STORAGE_CHANGE);
    EXPECT_EQ(Kovi_Tool::GetString("best_score", "0"), "0");
    // A stored empty string reads as the default, so a caller cannot tell it from a missing key.
    Kovi_Tool::SetString("best_score", "");
    EXPECT_EQ(Kovi_Tool::GetString("best_score", "0"), "0");
    Kovi_Tool::SetString("best_score", "5");
    EXPECT_EQ(Kovi_Tool::GetString("best_score", "0"), "5");
    EXPECT_EQ(eng::preferences().getString("best_score"), "5");
    // The key is stored exactly as given: no prefixed copy appears, and no allKey entry is
    // created.
    EXPECT_FALSE(eng::preferences().hasKey("YouGameNamebest_score"));
    EXPECT_FALSE(eng::preferences().hasKey("allKey"));
    EXPECT_EQ(*changes, 0);
}

TEST_F(KoviTool, BooleansGoThroughTheStoreWithItsPrefix) {
    Kovi_Tool::SetBool("sound_tip", true);
    EXPECT_EQ(eng::preferences().getString("YouGameNamesound_tip"), "1");
    EXPECT_TRUE(Kovi_Tool::GetBool("sound_tip"));
    EXPECT_TRUE(Kovi_Tool::GetBool("Key_Sound", true, false));
}

TEST(KoviToolNumbers, FormatTimeDropsWholeHours) {
    // Only the minutes within the hour are shown: 3725 s is 1 h 2 min 5 s and prints 2:05, and
    // exactly 3600 prints 0:00. Seconds are padded to two digits, minutes are not.
    const std::pair<int, const char*> cases[] = {{0, "0:00"},     {9, "0:09"},    {10, "0:10"},
                                                 {65, "1:05"},    {75, "1:15"},   {600, "10:00"},
                                                 {3599, "59:59"}, {3600, "0:00"}, {3725, "2:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Kovi_Tool::formatTime(seconds), text) << seconds;
}

TEST(KoviToolNumbers, RoundSendsHalvesToTheEvenNeighbour) {
    // Ties go to the even integer, so 2.5 gives 2, where std::round would give 3.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {3.5, 4},   {-0.5, 0},
                                            {-1.5, -2}, {1.4, 1}, {1.6, 2}, {-2.6, -3}, {7.0, 7}};
    for (const auto& [number, rounded] : cases) EXPECT_EQ(Kovi_Tool::round(number), rounded) << number;
    // floor goes toward minus infinity and cerl toward plus infinity, so -1.5 gives -2 and -1; a
    // plain cast would give -1 for both.
    EXPECT_EQ(Kovi_Tool::floor(-1.5), -2);
    EXPECT_EQ(Kovi_Tool::cerl(1.01), 2);
    EXPECT_EQ(Kovi_Tool::cerl(-1.5), -1);
}

TEST(KoviToolNumbers, RanStaysInTheUnitInterval) {
    for (int i = 0; i < 1000; ++i) {
        float value = Kovi_Tool::ran();
        // Both ends are allowed, so a caller that scales the result to an index must cope with
        // exactly 1.
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

TEST(KoviToolLists, RandomSortKeepsEveryElementAndLeavesTheInputAlone) {
    EXPECT_TRUE(Kovi_Tool::RandomSortList(std::vector<int>{}).empty());
    EXPECT_EQ(Kovi_Tool::RandomSortList(std::vector<int>{42}), std::vector<int>{42});
    const std::vector<int> input = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<int> shuffled = Kovi_Tool::RandomSortList(input);
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, input);
}

TEST_F(KoviTool, VibrationFollowsTheSharedSwitchInThreeStrengths) {
    Kovi_Tool::vibrate();
    Kovi_Tool::vibrateMedium();
    Kovi_Tool::vibrateHeavy();
    EXPECT_EQ(pulses(),
              (std::vector<eng::HapticStrength>{eng::HapticStrength::Light, eng::HapticStrength::Medium,
                                                eng::HapticStrength::Heavy}));
    eng::audioService().haptics().clearRecent();
    // The switch is read from the raw key Key_Vibrate, without the store's prefix, and 0 silences
    // all the strengths.
    eng::preferences().setString("Key_Vibrate", "0");
    Kovi_Tool::vibrate();
    Kovi_Tool::vibrateMedium();
    Kovi_Tool::vibrateHeavy();
    Kovi_Tool::vibrateDouble();
    VoskarSDKTimer::RunPass(0.2f);
    EXPECT_TRUE(pulses().empty());
}

TEST_F(KoviTool, TheDoublePulsesSecondHalfComesLaterEvenIfTheSwitchWentOff) {
    Kovi_Tool::vibrateDouble();
    EXPECT_EQ(pulses(), std::vector<eng::HapticStrength>{eng::HapticStrength::Light});
    // The switch counts when vibrateDouble is called, not when the second pulse is due. That pulse
    // comes more than 0.1 s and at most about 0.13 s later.
    eng::preferences().setString("Key_Vibrate", "0");
    VoskarSDKTimer::RunPass(0.1f);
    EXPECT_EQ(pulses().size(), 1u);
    VoskarSDKTimer::RunPass(0.03f);
    EXPECT_EQ(pulses(),
              (std::vector<eng::HapticStrength>{eng::HapticStrength::Light, eng::HapticStrength::Heavy}));
}

TEST_F(KoviTool, ScrollNumWritesTheFlooredValueAndEndsOnTheTarget) {
    auto* label = world.createObject("Score")->addComponent<eng::Text>();
    bool finished = false;
    Kovi_Tool::scrollNum(label->handleAs<eng::Text>(), 0, 100, [&] { finished = true; });
    stepFrames(30);
    EXPECT_EQ(label->text, "100");
    EXPECT_TRUE(finished);
}

TEST_F(KoviTool, ScrollNumWithAStepCallbackLeavesTheTextAlone) {
    auto* label = world.createObject("Score")->addComponent<eng::Text>();
    label->setText("keep");
    std::vector<int> steps;
    // With a step callback the values go to it instead of the label; the finish callback is left
    // empty here. Values may skip numbers but must not go down.
    Kovi_Tool::scrollNum(
        label->handleAs<eng::Text>(), 10, 20, {}, [&](int value) { steps.push_back(value); }, 0.2f);
    stepFrames(20);
    EXPECT_EQ(label->text, "keep");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), 20);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

TEST_F(KoviTool, DarkUIGreysASubtreeAndRestoresEveryButton) {
    UiGreyOut::registerType();
    eng::GameObject* root = world.createObject("Panel");
    auto* rootButton = root->addComponent<eng::Button>();
    eng::GameObject* row = world.createObject("Row", root);
    eng::GameObject* leaf = world.createObject("Buy", row);
    auto* leafButton = leaf->addComponent<eng::Button>();
    auto* leafImage = leaf->addComponent<eng::UiImage>();
    auto* grey = leaf->addComponent<UiGreyOut>();
    grey->setEnabled(false);
    leafButton->setEnabled(false);  // disabled before greying

    Kovi_Tool::darkUI(root, true);
    EXPECT_FALSE(rootButton->enabled());
    EXPECT_FALSE(leafButton->enabled());
    EXPECT_TRUE(grey->enabled());
    EXPECT_TRUE(leafImage->greyOut);

    Kovi_Tool::darkUI(root, false);
    EXPECT_TRUE(rootButton->enabled());
    // leafButton was disabled beforehand and still comes back enabled: the restore switches
    // buttons on rather than returning them to their earlier state.
    EXPECT_TRUE(leafButton->enabled());
    EXPECT_FALSE(grey->enabled());
    EXPECT_FALSE(leafImage->greyOut);
}

TEST_F(KoviTool, ChildrenAreFoundByPartOfTheirName) {
    eng::GameObject* parent = world.createObject("Tray");
    for (const char* name : {"block_1", "shadow", "block_2"}) world.createObject(name, parent);
    // A grandchild whose name also matches; it must not be found, since only direct children are
    // searched.
    world.createObject("block_deep", parent->children().front().get());
    auto found = Kovi_Tool::getChildsByName(*parent, "block");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "block_1");
    EXPECT_EQ(found[1]->name(), "block_2");
}

// Fails at once, inside the call, so the test has nothing to wait for; hasVideo is expected to be
// false with it.
class FailingVideos : public VoskarSDK_PlatformServices {
  public:
    void showRewardVideo(Action, Action fail) override { fail(); }
    bool getBoolValue(const std::string&, bool) override { return false; }
};

TEST_F(KoviTool, AFailedVideoAlwaysShowsAToastInTheAppsLanguage) {
    VoskarSDK_PlatformServices::install(std::make_unique<FailingVideos>());
    int failed = 0;
    eng::setSystemLanguageOverride("Chinese (Simplified)");
    Kovi_Tool::lookVideo([] { FAIL() << "no reward on failure"; }, [&] { ++failed; });
    eng::setSystemLanguageOverride("English");
    // No failure callback is given here, yet the toast must still appear; that is why failed ends
    // at 1 with two toasts.
    Kovi_Tool::lookVideo([] { FAIL() << "no reward on failure"; });
    EXPECT_EQ(toasts, (std::vector<std::string>{"暂无视频", "No video"}));
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Kovi_Tool::hasVideo());
}

TEST_F(KoviTool, WithoutAPlatformVideosSucceedAndAreOffered) {
    // With no platform installed the reward is granted during the call itself, before lookVideo
    // returns.
    int rewarded = 0;
    Kovi_Tool::lookVideo([&] { ++rewarded; });
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(Kovi_Tool::hasVideo());
}

}  // namespace
