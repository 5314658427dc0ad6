/*
 * Drives a ScrollRect with simulated pointer input over fixed frames and checks where its content
 * ends up. The Scroll fixture builds one vertical view; its tests press, move and release through
 * drag(), let time pass with frames(), and read contentY(), the normalized position or the
 * velocity. Pointer calls in drag() are each followed by a world step, so gestures take simulated
 * time, which flings and springs depend on. The ScrollMotion tests call the rubber band and
 * damping functions directly, without a scene.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_motion.h"
#include "engine/ui/scroll_wheel.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

constexpr float kFrame = 1 / 60.f;
// The canvas is 720 x 1280 at scale 1, so canvas units are screen pixels from the centre (360, 640).
constexpr Vec2 kCentre{360, 640};

// A 400 x 600 view over a 400 x 2000 list whose top starts at the view's top.
class Scroll : public testing::Test {
  protected:
    Scroll() : ui(world) {
        canvas = test::makeCanvas(world, "Canvas");
        UiImage* back = test::makeImage(canvas->gameObject(), "Scroll", {0, 0}, {400, 600});
        view = back->gameObject().addComponent<ScrollRect>();
        GameObject* list = world.createObject("Content", &back->gameObject());
        Transform& t = list->transform();
        // Anchor and pivot are both the top left corner, so an anchored position of 0 puts the
        // list's top at the view's top, and y grows as the list moves up.
        t.setAnchors({0, 1}, {0, 1});
        t.setPivot({0, 1});
        t.setSizeDelta({400, 2000});
        t.setAnchoredPosition({0, 0});
        view->content = list->handle();
        view->horizontal = false;
        world.step(kFrame);
    }
    // Runs from 0 at the top of the list to 1400 at its end: the list's 2000 less the view's 600.
    // A negative value means the list is pulled down past its top.
    float contentY() const { return view->content->transform().anchoredPosition().y; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world.step(kFrame);
    }
    // Press at from, move in `steps` frames to to, release in the following frame.
    void drag(Vec2 from, Vec2 to, int steps) {
        ui.input().pointerDown(from);
        world.step(kFrame);
        for (int i = 1; i <= steps; ++i) {
            // i runs from 1 to steps, so the first move already leaves the press point and the
            // last reaches the end point. The cast keeps the division from truncating to 0.
            ui.input().pointerMove(Vec2::lerp(from, to, static_cast<float>(i) / steps));
            world.step(kFrame);
        }
        ui.input().pointerUp(to);
        world.step(kFrame);
    }

    // Declared before ui because ui is constructed from it; members are destroyed in reverse, so
    // the runtime also goes first.
    World world;
    UiRuntime ui;
    Canvas* canvas = nullptr;
    ScrollRect* view = nullptr;
};

TEST_F(Scroll, NormalizedPositionRoundTripsAndZeroIsTheBottom) {
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 1e-4f) << "starts at the top";
    for (float value : {0.f, 0.25f, 0.5f, 1.f}) {
        view->setVerticalNormalizedPosition(value);
        EXPECT_NEAR(view->verticalNormalizedPosition(), value, 1e-4f);
        // Value 1 is the top, so 0.25 means 0.75 of the 1400 range has been scrolled: y is 1050.
        EXPECT_NEAR(contentY(), (1 - value) * 1400, 0.01f);
    }
}

TEST_F(Scroll, ViewportClipsWithARectMask) {
    EXPECT_NE(view->gameObject().getComponent<RectMask>(), nullptr);
}

TEST_F(Scroll, ClampedDragStopsAtTheEnd) {
    view->movementType = MovementType::Clamped;
    drag(kCentre, kCentre + Vec2{0, 3000}, 6);
    EXPECT_NEAR(contentY(), 1400, 0.01f);
    frames(30);
    EXPECT_NEAR(contentY(), 1400, 0.01f) << "inertia does not push past the end";
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(Scroll, ElasticDragStretchesLessThanThePointerAndSpringsBack) {
    drag(kCentre, kCentre + Vec2{0, -300}, 3);
    float stretched = contentY();
    // The list was already at its top, so the whole pull of 300 is stretch. It must land between
    // -290 and -10: following the pointer, but not all the way.
    EXPECT_LT(stretched, -10);
    EXPECT_GT(stretched, -300 + 10) << "rubber band resists";
    frames(60);
    EXPECT_NEAR(contentY(), 0, 0.5f);
    EXPECT_EQ(view->velocity().y, 0);
}

TEST_F(Scroll, InertiaKeepsTheFlickGoingWhileItSlowsDown) {
    view->setVerticalNormalizedPosition(0.5f);
    // From 700, 200 units in ten frames is about 1200 a second. Ten more frames at that speed add
    // at most 200, so the list stays short of 1400 and no end disturbs the glide.
    drag(kCentre, kCentre + Vec2{0, 200}, 10);
    float released = contentY();
    float speed = view->velocity().y;
    ASSERT_GT(speed, 100);
    float last = released;
    for (int i = 0; i < 10; ++i) {
        world.step(kFrame);
        EXPECT_GT(contentY(), last) << "keeps moving the way it was flung";
        EXPECT_LT(view->velocity().y, speed) << "and slows every frame";
        last = contentY();
        speed = view->velocity().y;
    }
    view->setVerticalNormalizedPosition(1);  // room for a second of gliding
    // A speed falling from 1000 to 135 within a second covers roughly 430 units, well inside the
    // 1400 available from the top.
    view->setVelocity({0, 1000});
    frames(60);
    EXPECT_NEAR(view->velocity().y, 1000 * 0.135f, 1000 * 0.135f * 0.05f) << "decelerationRate is per second";
    view->stopMovement();
    float stopped = contentY();
    frames(5);
    EXPECT_EQ(contentY(), stopped);
}

TEST_F(Scroll, ValueChangedFiresWhileMovingAndNotAtRest) {
    std::vector<Vec2> values;
    view->addValueChangedListener([&](Vec2 v) { values.push_back(v); });
    frames(3);
    EXPECT_TRUE(values.empty());
    view->movementType = MovementType::Clamped;
    drag(kCentre, kCentre + Vec2{0, 140}, 2);
    ASSERT_FALSE(values.empty());
    EXPECT_LT(values.back().y, 1);
    EXPECT_GT(values.back().y, 0);
    view->stopMovement();
    // Leaves one frame for a last change to be reported before the count is taken as settled.
    frames(1);
    size_t settled = values.size();
    frames(5);
    EXPECT_EQ(values.size(), settled);
}

TEST_F(Scroll, ButtonInsideClicksUnlessThePointerDragsTheList) {
    UiImage* face = test::makeImage(*view->content.get(), "Item", {0, 0}, {300, 100});
    face->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    face->transform().setAnchoredPosition({0, -100});  // centre 100 below the list's top
    auto* button = face->gameObject().addComponent<Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    // The view's top is 300 above the centre and the button 100 below that. The point only hits
    // while the list is at its top, as the position check before the second drag confirms.
    Vec2 onButton = kCentre + Vec2{0, 300 - 100};

    drag(onButton, onButton + Vec2{0, 4}, 1);  // within the drag threshold
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(contentY(), 0, 0.01f);

    drag(onButton, onButton + Vec2{0, 120}, 4);
    EXPECT_EQ(clicks, 1) << "a drag is not a click";
    EXPECT_GT(contentY(), 50) << "the drag moved the list";
    EXPECT_FALSE(button->isPressed());
}

TEST_F(Scroll, DragHooksLetGameCodeSnapOnRelease) {
    int began = 0, ended = 0;
    view->addBeginDragListener([&](PointerEventData&) { ++began; });
    view->addEndDragListener([&](PointerEventData&) {
        ++ended;
        // Drops the speed the drag built up, which could otherwise carry the list off 700 during
        // the ten frames that follow.
        view->stopMovement();
        view->setVerticalNormalizedPosition(0.5f);
    });
    drag(kCentre, kCentre + Vec2{0, 100}, 3);
    frames(10);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(contentY(), 700, 0.01f);
}

TEST_F(Scroll, MouseWheelScrollsTheViewUnderThePointer) {
    view->movementType = MovementType::Clamped;
    view->scrollSensitivity = 50;
    EXPECT_TRUE(sendScrollWheel(world, kCentre, {0, -2}));  // towards the user: further down the list
    EXPECT_NEAR(contentY(), 100, 0.01f);
    // Sensitivity 50 turned -2 into 100 units down the list; 5 the other way would be 250, more
    // than the 100 there is to go back.
    EXPECT_TRUE(sendScrollWheel(world, kCentre, {0, 5}));
    EXPECT_NEAR(contentY(), 0, 0.01f) << "clamped at the top";
    EXPECT_FALSE(sendScrollWheel(world, {5, 5}, {0, 1})) << "nothing scrollable there";
}

TEST(ScrollMotion, RubberBandGrowsSlowerThanTheStretchAndKeepsItsSign) {
    float viewSize = 600;
    float previous = 0;
    for (float stretch : {10.f, 100.f, 1000.f, 100000.f}) {
        float shown = rubberDelta(stretch, viewSize);
        EXPECT_GT(shown, previous);
        EXPECT_LT(shown, stretch);
        EXPECT_LT(shown, viewSize);
        EXPECT_FLOAT_EQ(rubberDelta(-stretch, viewSize), -shown);
        previous = shown;
    }
}

TEST(ScrollMotion, SmoothDampReachesTheTargetWithoutOvershoot) {
    float at = 0, velocity = 0;
    // 120 frames are two seconds, twenty times the 0.1 passed in. The same velocity variable goes
    // into every call, carrying the motion from frame to frame.
    for (int i = 0; i < 120; ++i) {
        at = smoothDamp(at, 100, velocity, 0.1f, kFrame);
        ASSERT_LE(at, 100);
    }
    EXPECT_NEAR(at, 100, 0.01f);
}

}  // namespace
}  // namespace eng
