// The hub's small parts on a bare world: Bezier paths, calendar cells, particle hiding, the object pool,
// the video-button cool-down and the dialog base's pause count.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "framework/event_center.h"
#include "hub/block_mode_links.h"
#include "hub/hub_registry.h"
#include "hub/hub_services.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_effects.h"
#include "hub/q5_block_open_gift.h"
#include "hub/q5_block_pool.h"
#include "hub/q5_block_sign_page.h"
#include "hub/q5_block_video_btn_mask.h"
#include "tests/support/log_capture.h"

namespace {

class Toolkit : public ::testing::Test {
  protected:
    void SetUp() override {
        world = std::make_unique<eng::World>(TEST_SOURCE_DIR "/resources");
        eng::installTweens(*world);
        registerHubComponents();
    }
    // The pool, the dialog count and the pause flag are static and outlive the world, so they are
    // reset here, while the objects the pool points to still exist.
    void TearDown() override {
        Q5_BLOCK_Pool::clear();
        Q5_BLOCK_DiaBase::resetOpenCount();
        Q5_BLOCK_ModeLinks::classicPause = false;
        world.reset();
    }
    void steps(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world->step(dt);
    }
    std::unique_ptr<eng::World> world;
};

TEST_F(Toolkit, BezierPathEndsAtTheEndAndPassesTheMidpoint) {
    // The arguments are start, control point and end. Sample i matches t = (i + 1) / 100, so the
    // start itself is not in the path and the last sample is the end. At t = 0.5 the weights 1/4,
    // 1/2, 1/4 give x = 100/4 = 25 and y = 100/2 = 50.
    auto path = Q5_BLOCK_Bezier::Bezier2Path({0, 0, 0}, {0, 100, 0}, {100, 0, 0});
    ASSERT_EQ(path.size(), 100u);
    EXPECT_FLOAT_EQ(path.back().x, 100);
    EXPECT_FLOAT_EQ(path.back().y, 0);
    EXPECT_NEAR(path[49].x, 25, 1e-4);  // t = 0.5
    EXPECT_NEAR(path[49].y, 50, 1e-4);
    // At t = 0.5 the four weights are 1/8, 3/8, 3/8, 1/8: x = 30/8 + 10/8 = 5 and y = 30/8 + 30/8
    // = 7.5.
    auto cubic = Q5_BLOCK_Bezier::Bezier3({0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, 0.5f);
    EXPECT_NEAR(cubic.x, 5, 1e-5);
    EXPECT_NEAR(cubic.y, 7.5, 1e-5);
}

TEST_F(Toolkit, CalendarCellsSitOnASevenColumnGridSundayFirst) {
    struct Case {
        int index;
        float x, y;
    };
    // A month starting on a Wednesday: day 1 at index 3, day 4 at 6, day 5 at 7.
    const Case cases[] = {{3, 435, -120}, {6, 795, -120}, {7, 75, -240}, {0, 75, -120}, {14, 75, -360}};
    // The column is index % 7 and the row index / 7, with x = 75 + 120 * column and y = -120 - 120
    // * row. Index 6 gives x = 75 + 720 = 795; index 7 wraps to x = 75 one row down.
    for (const auto& c : cases) {
        auto p = Q5_BLOCK_SignPage::getDayPo(c.index);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.index;
    }
    // Months count from 1. The result is the weekday of the first day with Sunday as 0, which is
    // also the grid index of day 1.
    EXPECT_EQ(Q5_BLOCK_SignPage::getFirstAndLastTime(2026, 4), 3);   // 1 April 2026 is a Wednesday
    EXPECT_EQ(Q5_BLOCK_SignPage::getFirstAndLastTime(2026, 11), 0);  // 1 November 2026 is a Sunday
}

TEST_F(Toolkit, NestedDialogsKeepAParticleHiddenUntilTheLastCloses) {
    auto* effect = world->createObject("spark");
    auto* hide = effect->addComponent<Q5_BLOCK_ParticalHideOnUI>();
    steps(1);
    auto& events = VoskarSDK_EventCenter::GetInstance();
    // false asks effects to hide, true to show again. The component has to count the requests:
    // after two hides the first true changes nothing.
    events.EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, false);
    events.EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, false);
    EXPECT_FALSE(effect->activeSelf());
    events.EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, true);
    EXPECT_FALSE(effect->activeSelf()) << "one dialog is still open";
    events.EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, true);
    EXPECT_TRUE(effect->activeSelf());
    // An effect hidden on its own stays hidden through a dialog.
    effect->setActive(false);
    // The component must tell an effect it hid from one that was already inactive, or the closing
    // true would switch this one on.
    events.EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, false);
    events.EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, true);
    EXPECT_FALSE(effect->activeSelf());
    (void)hide;
    world->destroyImmediate(effect);
    events.EventTrigger<bool>(Q5_BLOCK_DiaBase::kHideParticEvent, false);  // no listener left behind
}

TEST_F(Toolkit, PoolPreloadFinishesDespiteAMissingTemplateAndReusesFreeObjects) {
    eng::test::LogCapture log;
    int finished = 0;
    std::vector<float> progress;
    Q5_BLOCK_Pool::init(
        {{"blockItem", {nullptr, "Q5_BLOCK/prefab/item/blockItem"}},
         {"combo", {nullptr, "Q5_BLOCK/prefab/item/comboText"}},
         {"missing", {nullptr, "Q5_BLOCK/prefab/item/noSuchThing"}}},
        [&](float p) { progress.push_back(p); }, [&] { ++finished; });
    EXPECT_FALSE(Q5_BLOCK_Pool::isloadFinish);
    steps(3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.contains("noSuchThing"));
    // Three templates give three reports, the failed one included, and the value stays 0 until the
    // last brings 1. Waiting for successful loads alone would never get there.
    EXPECT_EQ(progress, (std::vector<float>{0, 0, 1}));
    auto* a = Q5_BLOCK_Pool::getNd("blockItem");
    auto* b = Q5_BLOCK_Pool::getNd("blockItem");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // An inactive object counts as free: getNd now returns a itself, switched on again, where it
    // made a second object while a was in use.
    a->setActive(false);
    EXPECT_EQ(Q5_BLOCK_Pool::getNd("blockItem"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(Q5_BLOCK_Pool::getNd("missing"), nullptr);
    // A second preload without a clear answers at once.
    Q5_BLOCK_Pool::init({}, {}, [&] { ++finished; });
    // The callback has already run when init returns, with no step in between.
    EXPECT_EQ(finished, 2);
    Q5_BLOCK_Pool::clear();
    EXPECT_EQ(Q5_BLOCK_Pool::getNd("blockItem"), nullptr);
    EXPECT_TRUE(log.contains("对象池为初始化"));
}

// The cover lasts its four seconds whatever the frame rate.
class CoolDown : public Toolkit, public ::testing::WithParamInterface<int> {};

TEST_P(CoolDown, LastsItsTimeAtAnyFrameRate) {
    auto* button = world->createObject("btnVideo");
    auto* press = button->addComponent<eng::Button>();
    auto* cover = world->createObject("videoBtnMask", button);
    auto* pro = cover->addComponent<eng::UiImage>();
    cover->setActive(false);
    auto* mask = cover->addComponent<Q5_BLOCK_VideoBtnMask>();
    // The test hands the mask only its image; the button it must lock is the one on the cover's
    // parent object.
    mask->pro = pro->handleAs<eng::UiImage>();
    steps(1);
    cover->setActive(true);
    steps(1);
    EXPECT_FALSE(press->interactable);
    const float dt = 1.0f / static_cast<float>(GetParam());
    int frames = 0;
    // The cover goes inactive when the time is up, which ends the loop. The cap only stops a cover
    // that never hides; at 120 frames a second about 480 steps are expected.
    while (cover->activeSelf() && frames < 10000) {
        world->step(dt);
        ++frames;
    }
    // The margin of 0.1 is three frames at 30 a second and also covers the 1/60 step taken before
    // counting began.
    EXPECT_NEAR(frames * dt, 4.0f, 0.1f);
    EXPECT_TRUE(press->interactable);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CoolDown, ::testing::Values(30, 60, 120));

TEST_F(Toolkit, ClassicPauseHoldsUntilTheLastBlockDialogCloses) {
    auto* first = world->createObject("first");
    first->addComponent<Q5_BLOCK_DiaBase>();
    auto* second = world->createObject("second");
    second->addComponent<Q5_BLOCK_DiaBase>();
    steps(1);
    // Each started dialog adds one to the open count, and the pause may drop only at zero, so it
    // outlasts the first dialog.
    EXPECT_TRUE(Q5_BLOCK_ModeLinks::classicPause);
    EXPECT_EQ(Q5_BLOCK_DiaBase::openDialogs(), 2);
    world->destroy(first);
    steps(1);
    EXPECT_TRUE(Q5_BLOCK_ModeLinks::classicPause);
    world->destroy(second);
    steps(1);
    EXPECT_FALSE(Q5_BLOCK_ModeLinks::classicPause);
}

TEST_F(Toolkit, TheGiftBoxCountsInTheClassicPauseWhicheverClosesFirst) {
    // Both orders are needed: a gift box that set the flag by itself, outside the shared count,
    // could lift the pause under a dialog that is still open.
    for (bool giftFirst : {true, false}) {
        SCOPED_TRACE(giftFirst ? "the gift box closes first" : "the dialog closes first");
        auto* dialog = world->createObject("dialog");
        dialog->addComponent<Q5_BLOCK_DiaBase>();
        auto* gift = world->createObject("openGift");
        gift->addComponent<Q5_BLOCK_OpenGift>();
        steps(1);
        EXPECT_TRUE(Q5_BLOCK_ModeLinks::classicPause);
        world->destroy(giftFirst ? gift : dialog);
        steps(1);
        EXPECT_TRUE(Q5_BLOCK_ModeLinks::classicPause) << "the other still holds the pause";
        world->destroy(giftFirst ? dialog : gift);
        steps(1);
        EXPECT_FALSE(Q5_BLOCK_ModeLinks::classicPause);
    }
}

TEST_F(Toolkit, AVideoBoundToADialogRunsNoActionOnceTheDialogIsGone) {
    std::function<void()> success, fail;
    Q5_BLOCK_ServiceHooks::lookVideo = [&](std::function<void()> s, std::function<void()> f) {
        success = std::move(s);
        fail = std::move(f);
    };
    int ran = 0;
    for (bool answerSucceeds : {true, false}) {
        auto* object = world->createObject("dialog");
        auto* dialog = object->addComponent<Q5_BLOCK_DiaBase>();
        hub_services::lookVideo(
            *dialog, [&] { ++ran; }, [&] { ++ran; });
        // The dialog is gone before the answer arrives, so the stored callbacks must turn into
        // no-ops for success and failure alike.
        world->destroyImmediate(object);
        (answerSucceeds ? success : fail)();
    }
    auto* object = world->createObject("dialog");
    // This dialog stays alive, so its fail answer must run and add 10. Either of the dropped
    // answers would have added 1 and shown up in the total.
    hub_services::lookVideo(
        *object->addComponent<Q5_BLOCK_DiaBase>(), [&] { ++ran; }, [&] { ran += 10; });
    fail();
    // The hook is static and its lambda refers to locals of this test, so it must be cleared
    // before they go out of scope.
    Q5_BLOCK_ServiceHooks::lookVideo = nullptr;
    EXPECT_EQ(ran, 10) << "only the answer to the live dialog ran";
}

TEST_F(Toolkit, SureRunsItsActionOnceAndCloseActRunsWhenTheDialogGoes) {
    auto* object = world->createObject("dialog");
    auto* dialog = object->addComponent<Q5_BLOCK_DiaBase>();
    int sure = 0, closed = 0;
    dialog->sureFun = [&] { ++sure; };
    dialog->closeAct = [&] { ++closed; };
    dialog->Sure();
    dialog->Sure();
    EXPECT_EQ(sure, 1);
    world->destroy(object);
    steps(1);
    EXPECT_EQ(closed, 1);
}

}  // namespace
