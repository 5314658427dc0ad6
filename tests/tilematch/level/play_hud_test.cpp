/*
 * Tests the play screen's controls on a hand-built HUD: the shared press lock, a prop button with
 * its badge and count-down, the moves of the collection bar, the backdrop, the task button's
 * animation and the prop guide. The fixtures build the objects and step a few frames so that the
 * components are running before a test acts. Time is counted in frames at 60 a second, and the
 * frame numbers are chosen to fall clearly on one side of a limit. The prop count, the guide
 * instance and the guide hooks are static, so their state is shared beyond one object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "../../framework/framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/level/game_ui_manager.h"
#include "tilematch/level/operate_button.h"
#include "tilematch/level/task_finished_ani.h"
#include "tilematch/screens/game_guide.h"
#include "tilematch/shell/guide_flags.h"

namespace {

using T = ZaPi_ENUM_PropType;

// A HUD with one prop button, built by hand; no board or bar is in the scene.
class TilePlayHud : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        // Gives one of each prop under the game name set just above, so the button built below
        // starts with a count of 1.
        ZaPi_PropData::Init();
        eng::GameObject* root = world.createObject("GameUI");
        hud = root->addComponent<ZaPi_GameUIManager>();
        eng::GameObject* down = world.createObject("down");
        down->transform().setParent(&root->transform(), false);
        hint = world.createObject("btn_hint");
        hint->transform().setParent(&down->transform(), false);
        button = hint->addComponent<ZaPi_OperateButton>();
        button->propType = T::HINT;
        stepFrames(2);
    }
    ZaPi_GameUIManager* hud = nullptr;
    eng::GameObject* hint = nullptr;
    ZaPi_OperateButton* button = nullptr;
};

TEST_F(TilePlayHud, APressInsideTheLastOnesSecondIsIgnored) {
    EXPECT_TRUE(hud->takePress());
    stepFrames(50);
    EXPECT_FALSE(hud->takePress());
    // The refused press at frame 50 does not start a new second: the lock is still counted from
    // the first press and is open at frame 62.
    stepFrames(12);  // 62 frames: past the second
    EXPECT_TRUE(hud->takePress());
}

TEST_F(TilePlayHud, AHintWithNothingToFetchUsesNoProp) {
    ASSERT_EQ(button->Num(), 1);
    button->OnClick();
    // Half a second, so the 0.3 s wait is over and the count would have dropped if the press had
    // used a prop.
    stepFrames(30);  // the press waits 0.3 s before it acts
    EXPECT_EQ(ZaPi_PropData::getCurrentPropNum(T::HINT), 1);
    EXPECT_EQ(button->Num(), 1);
}

TEST_F(TilePlayHud, TheBadgeFollowsTheStoredCount) {
    // Starts from the one given in SetUp: 1 + 2 = 3, then 3 - 3 = 0. No frame is stepped, so the
    // badge must follow at once.
    ZaPi_PropData::ChangeProp(2, T::HINT);
    EXPECT_EQ(button->Num(), 3);
    ZaPi_PropData::ChangeProp(-3, T::HINT);
    EXPECT_EQ(button->Num(), 0);
}

TEST_F(TilePlayHud, APropButtonTakesNoPressWhileItsCountDownRuns) {
    eng::GameObject* overlay = world.createObject("btnShader");
    overlay->transform().setParent(&hint->transform(), false);
    auto* shader = overlay->addComponent<ZaPi_btnShader>();
    button->btnShader = shader->handleAs<ZaPi_btnShader>();
    button->setLockState(true);
    shader->ShowTimeDown();
    stepFrames(60);
    button->OnClick();
    // This check takes the lock itself. The 250 frames that follow outlast that second as well as
    // the count-down, which is at frame 310 by then, past its 300.
    EXPECT_TRUE(hud->takePress()) << "the press under the count-down took the press lock";
    stepFrames(4 * 60 + 10);  // the count-down's 5 s are over
    EXPECT_FALSE(shader->counting());
    button->OnClick();
    // The lock serves as the probe here: the button's press now holds it, so a second taker is
    // refused.
    EXPECT_FALSE(hud->takePress()) << "the press after the count-down was refused";
}

TEST_F(TilePlayHud, TheCollectionBarLeavesWithTheHudAndComesBackToItsPlace) {
    eng::GameObject* barObject = world.createObject("BoxManager");
    barObject->addComponent<ZaPi_BoxManager>();
    // The place the bar must return to; it is set before the HUD first moves the bar out.
    barObject->transform().setAnchoredPosition({0, -396});
    stepFrames(1);
    hud->moveAllBtnOut({});
    EXPECT_LT(barObject->transform().anchoredPosition().y, -1280) << "still in sight";
    hud->setUpDownPosOut();
    EXPECT_LT(barObject->transform().anchoredPosition().y, -1280) << "a level start does not move it";
    hud->doAction({});
    EXPECT_FLOAT_EQ(barObject->transform().anchoredPosition().y, -396);
    // A second round would show a return place read from the bar while it was already moved out.
    hud->moveAllBtnOut({});
    hud->doAction({});
    EXPECT_FLOAT_EQ(barObject->transform().anchoredPosition().y, -396) << "a second round drifted";
}

TEST_F(TilePlayHud, TheBackdropTakesAThemeBackgroundOrAPicture) {
    eng::GameObject* canvas = world.createObject("Canvas");
    eng::GameObject* bg = world.createObject("bg");
    bg->transform().setParent(&canvas->transform(), false);
    auto* image = bg->addComponent<eng::UiImage>();
    EXPECT_FALSE(hud->changeBgByRes("bg_2")) << "a HUD outside the canvas found a backdrop";
    // The backdrop is looked up through the canvas the HUD sits under, so the same HUD finds it
    // once it has been moved there.
    hud->transform().setParent(&canvas->transform(), false);
    // changeBg puts "bg_" before the theme number, while changeBgByRes takes the picture's name as
    // it is. An empty name is refused and leaves the current picture.
    hud->changeBg("3");
    EXPECT_EQ(image->sprite, "bg_3");
    EXPECT_TRUE(hud->changeBgByRes("endTheme_1"));
    EXPECT_EQ(image->sprite, "endTheme_1");
    EXPECT_FALSE(hud->changeBgByRes(""));
    EXPECT_EQ(image->sprite, "endTheme_1");
}

TEST(TileTaskDoneAnimation, PlanOfPulsesAndWobbleRunsWithTheirStops) {
    using S = ZaPi_TaskFinishedAni::Step;
    // For n times the plan is n pulses, then runs of 1, 2, up to n wobbles, and one last single
    // wobble, with a stop after each run. For n = 2 that gives four wobbles in runs of 1, 2 and 1.
    // Zero gives an empty plan.
    const S P = S::Pulse, W = S::Wobble, X = S::Stop;
    const std::vector<std::pair<int, std::vector<S>>> cases = {
        {0, {}},
        {1, {P, W, X, W, X}},
        {2, {P, P, W, X, W, W, X, W, X}},
        {3, {P, P, P, W, X, W, W, X, W, W, W, X, W, X}},
    };
    for (const auto& [times, steps] : cases) EXPECT_EQ(ZaPi_TaskFinishedAni::plan(times), steps) << times;
}

class TileTaskButton : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        button = world.createObject("btn_task");
        // A scale other than 1, so that a return to a fixed 1 instead of the button's own scale
        // would fail the tests.
        button->transform().setLocalScale({0.8f, 0.8f, 0.8f});
        ani = button->addComponent<ZaPi_TaskFinishedAni>();
        stepFrames(1);
    }
    eng::GameObject* button = nullptr;
    ZaPi_TaskFinishedAni* ani = nullptr;
    int resolved = 0;
};

TEST_F(TileTaskButton, PulsesAndWobblesForItsWholeLengthAndEndsAtRest) {
    ani->doAni(2, [this] { ++resolved; });
    EXPECT_TRUE(ani->isInAniStatue);
    float widest = 0;
    for (int frame = 0; frame < 24; ++frame) {  // the two pulses
        stepFrames(1);
        widest = std::max(widest, button->transform().localScale().x);
    }
    // The peak is 0.8 + 0.0384 = 0.8384. The tolerance covers a frame that falls beside the exact
    // peak.
    EXPECT_NEAR(widest, 0.8f + 0.06f * 0.8f * 0.8f, 0.004f);
    EXPECT_FLOAT_EQ(button->transform().localScale().y, 0.8f);
    // 24 + 76 = 100 frames. The whole plan lasts 2 x 0.2 + 4 x 0.35 = 1.8 s, or 108 frames, so the
    // last wobble is still running and the callback must not have come.
    stepFrames(76);  // 1.67 s: two pulses of 0.2 s and three of the four wobbles of 0.35 s
    EXPECT_EQ(resolved, 0);
    EXPECT_FALSE(ani->isInAniStatue) << "the first stop point clears it";
    stepFrames(14);  // past 1.8 s
    EXPECT_EQ(resolved, 1);
    EXPECT_NEAR(button->transform().localRotation(), 0, 0.01f) << "the turns add up to none";
    stepFrames(60);
    EXPECT_EQ(resolved, 1);
}

TEST_F(TileTaskButton, RestsAtItsFirstStopWhileTheTaskPanelIsOpenAndGoesOnWhenItCloses) {
    ani->isOpenTask = true;
    ani->doAni(2, [this] { ++resolved; });
    // Three seconds, well past the 1.8 s the animation would need, so a missing callback means it
    // is held and not merely late.
    stepFrames(180);
    EXPECT_EQ(resolved, 0);
    // At the stop the rest of the animation is parked in this function. Closing the panel runs it
    // and empties it, which is why a second close has nothing to run.
    ASSERT_TRUE(ani->closeTaskPanelFunc) << "nothing parked at the stop point";
    EXPECT_NEAR(button->transform().localRotation(), 0, 0.01f);
    ani->taskPanelClosed();
    EXPECT_FALSE(ani->isOpenTask);
    EXPECT_FALSE(ani->closeTaskPanelFunc);
    // Three wobbles take 1.05 s, or 63 frames, so 70 are enough.
    stepFrames(70);  // the rest: three wobbles of 0.35 s
    EXPECT_EQ(resolved, 1);
    ani->taskPanelClosed();  // a second close runs nothing again
    stepFrames(30);
    EXPECT_EQ(resolved, 1);
}

TEST_F(TileTaskButton, ANewAnimationReplacesARunningOne) {
    ani->doAni(2, [this] { ++resolved; });
    stepFrames(30);
    // The two callbacks add different amounts: 10 at the end proves that the new one ran once and
    // the replaced one did not run, where 11 would mean both did.
    ani->doAni(2, [this] { resolved += 10; });
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 0.8f) << "the new one starts from rest";
    // Two seconds cover the new animation's 1.8 s and also the time at which the old one would
    // have ended.
    stepFrames(120);
    EXPECT_EQ(resolved, 10);
}

// A prop guide in a scene without the HUD (the board's own tests): nothing to light, so its line shows
// unlit, and it still ends with its flag when the prop is used.
TEST_F(TilePlayHud, APropGuideWithoutAButtonToLightShowsUnlitAndEndsOnTheUse) {
    // The hook is static, so it is kept here and put back at the end for the tests that run later.
    // Emptying it is what leaves the guide without a button, since this fixture does have one.
    const auto lends = ZaPi_GuideHooks::propButton;
    ZaPi_GuideHooks::propButton = {};
    eng::GameObject* object = world.createObject("gameGuide");
    auto* guide = object->addComponent<ZaPi_GameGuideManager>();
    guide->setGuide(ZaPi_ENUM_GuideType::HINT);
    stepFrames(2);
    EXPECT_EQ(ZaPi_GameGuideManager::instance, guide);
    EXPECT_EQ(guide->litTarget(), nullptr);
    // Using the prop ends the guide: a frame later the shared instance is cleared and the guide is
    // marked as done.
    guide->act("used");
    stepFrames(1);
    EXPECT_EQ(ZaPi_GameGuideManager::instance, nullptr);
    EXPECT_TRUE(ZaPi_GuideFlags::isDone(ZaPi_ENUM_GuideType::HINT));
    ZaPi_GuideHooks::propButton = lends;
}

}  // namespace
