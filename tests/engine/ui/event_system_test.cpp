/*
 * Checks how queued pointer input turns into the press, click, hover and drag events an object
 * receives, and how buttons and selection react. Tests push raw positions through ui.input() or
 * let ui.script() act on a path or point, then step the world before they assert delivery. A
 * recorder on the target keeps the event names, and the fixture's one also writes to a shared log.
 * Positions are pixels with y up, on a 720 x 1280 screen unless a test sets its own.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

// Card spans 210..510 by 490..790 pixels, so (360, 640) hits it while (100, 100), (20, 20) and
// (700, 1200) miss. World stays declared before the runtime, since members are built in
// declaration order and the runtime takes the world.
class Pointers : public testing::Test {
  protected:
    Pointers() : ui(world) {
        canvas = test::makeCanvas(world, "Canvas");
        card = test::makeImage(canvas->gameObject(), "Card", {0, 0}, {300, 300});
        recorder = card->gameObject().addComponent<test::PointerRecorder>(&log);
    }
    void frame() { world.step(1.0f / 60); }

    World world;
    UiRuntime ui;
    Canvas* canvas = nullptr;
    UiImage* card = nullptr;
    test::PointerRecorder* recorder = nullptr;
    std::vector<std::string> log;
};

struct ThresholdCase {
    int screenWidth;
    float movePixels;
    bool clicks;
};

TEST(DragThreshold, DecidesClickVersusDragInReferencePixels) {
    // 10 reference pixels: 10 px on a 720-wide screen, 20 px on a 1440-wide one.
    const ThresholdCase cases[] = {
        {720, 5, true}, {720, 9.5f, true}, {720, 12, false}, {1440, 15, true}, {1440, 25, false}};
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " wide, moved " << c.movePixels);
        // Set before the world exists, so the canvas is built for this size; 1440 wide gives 2560
        // high.
        test::ScreenSizeGuard screen(c.screenWidth, c.screenWidth * 16 / 9);
        World world;
        UiRuntime ui(world);
        Canvas* canvas = test::makeCanvas(world, "Canvas");
        auto* card = test::makeImage(canvas->gameObject(), "Card", {0, 0}, {300, 300});
        auto* recorder = card->gameObject().addComponent<test::PointerRecorder>();
        Vec2 centre = Screen::size() * 0.5f;
        ui.input().pointerDown(centre, 1);
        ui.input().pointerMove(centre + Vec2{c.movePixels, 0}, 1);
        ui.input().pointerUp(centre + Vec2{c.movePixels, 0}, 1);
        // Down, move and up are all queued by now, so this one step has to work through them in
        // order.
        world.step(0.016f);
        EXPECT_EQ(test::contains(recorder->events, "click"), c.clicks);
        EXPECT_EQ(test::contains(recorder->events, "beginDrag"), !c.clicks);
        EXPECT_EQ(test::contains(recorder->events, "endDrag"), !c.clicks);
        EXPECT_TRUE(test::contains(recorder->events, "up"));
    }
}

TEST_F(Pointers, DragReportsDeltaInPixelsAndReferenceUnits) {
    test::ScreenSizeGuard screen(1440, 2560);
    // The fixture built the canvas before the size changed, so it is laid out again to pick up the
    // factor of two.
    canvas->layout();
    ui.input().pointerDown({720, 1280}, 1);
    ui.input().pointerMove({760, 1280}, 1);
    ui.input().pointerMove({780, 1300}, 1);
    frame();
    // Measured from the previous move, not from the press: (780, 1300) minus (760, 1280) is 20 px
    // each way, or 10 units at this scale.
    EXPECT_EQ(recorder->lastDeltaPixels, (Vec2{20, 20}));
    EXPECT_EQ(recorder->lastDeltaReference, (Vec2{10, 10}));
}

TEST_F(Pointers, EventsGoToTheNearestAncestorThatHandlesThem) {
    GameObject* icon = world.createObject("Icon", &card->gameObject());
    // The icon covers the tapped centre but has no recorder, so the events must climb to its
    // parent for the log to name Card.
    icon->addComponent<UiImage>();
    icon->transform().setSizeDelta({50, 50});
    ui.script().tapScreen({360, 640}, 1);
    frame();
    frame();
    EXPECT_TRUE(test::contains(log, "Card:down"));
    EXPECT_TRUE(test::contains(log, "Card:click"));
}

TEST_F(Pointers, ClickNeedsReleaseOverThePressedObject) {
    ui.input().pointerDown({360, 640}, 1);
    ui.input().pointerUp({700, 1200}, 1);  // no move event between: a jump straight off
    frame();
    // The jump counts as a drag past the threshold, so no click either way.
    EXPECT_FALSE(test::contains(recorder->events, "click"));
    // The release is reported to the object that was pressed, although the pointer is far off it
    // by then.
    EXPECT_TRUE(test::contains(recorder->events, "up"));
}

TEST_F(Pointers, MouseEntersAndExitsAsItMoves) {
    ui.input().pointerMove({100, 100});
    ui.input().pointerMove({360, 640});
    ui.input().pointerMove({365, 640});
    ui.input().pointerMove({100, 100});
    frame();
    // The second move enters, the third stays inside and adds nothing, and the fourth exits.
    // Comparing the whole list also catches repeats.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(Pointers, SingleTouchModeIgnoresASecondFinger) {
    auto* other = test::makeImage(canvas->gameObject(), "Other", {0, 400}, {100, 100});
    auto* otherRecorder = other->gameObject().addComponent<test::PointerRecorder>();
    ui.events().multiTouch = false;
    ui.input().pointerDown({360, 640}, 1);
    ui.input().pointerDown({360, 1040}, 2);
    ui.input().pointerUp({360, 1040}, 2);
    ui.input().pointerUp({360, 640}, 1);
    frame();
    EXPECT_TRUE(otherRecorder->events.empty());
    EXPECT_TRUE(test::contains(recorder->events, "click"));

    // Finger 1 is still down when finger 2 is released here, so a held touch must not hold back a
    // click elsewhere.
    ui.events().multiTouch = true;
    ui.input().pointerDown({360, 640}, 1);
    ui.input().pointerDown({360, 1040}, 2);
    ui.input().pointerUp({360, 1040}, 2);
    frame();
    EXPECT_TRUE(test::contains(otherRecorder->events, "click"));
}

TEST_F(Pointers, TapByPathReachesAButtonAndPressesItVisibly) {
    GameObject* object = world.createObject("Play", &canvas->gameObject());
    object->transform().setSizeDelta({200, 80});
    object->transform().setAnchoredPosition({0, -400});
    object->addComponent<UiImage>();
    auto* button = object->addComponent<Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    // The scripted tap takes two frames: the first presses and shrinks the button, the second
    // releases and calls the listener.
    ASSERT_TRUE(ui.script().tap("Canvas/Play"));
    frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_NEAR(object->transform().localScale().x, 0.95f, 1e-5f);
    EXPECT_EQ(clicks, 0);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_NEAR(object->transform().localScale().x, 1, 1e-5f);
    EXPECT_FALSE(ui.script().tap("Canvas/Missing"));
}

TEST_F(Pointers, DisabledButtonsOrGroupsDoNotClickAndLookGrey) {
    GameObject* object = world.createObject("Play", &canvas->gameObject());
    object->transform().setSizeDelta({200, 80});
    auto* image = object->addComponent<UiImage>();
    auto* button = object->addComponent<Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    button->setInteractable(false);
    EXPECT_EQ(image->stateTint(), button->disabledColor);
    ui.script().tap("Canvas/Play");
    frame();
    EXPECT_NEAR(object->transform().localScale().x, 1, 1e-5f);
    frame();
    EXPECT_EQ(clicks, 0);

    // Switched back on so that only the group can be what blocks the second tap.
    button->setInteractable(true);
    canvas->gameObject().addComponent<CanvasGroup>()->interactable = false;
    frame();  // the group change shows at the next late update
    EXPECT_EQ(image->stateTint(), button->disabledColor);
    ui.script().tap("Canvas/Play");
    frame();
    frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, DragFromObjectToObjectOverFrames) {
    auto* target = test::makeImage(canvas->gameObject(), "Target", {0, 400}, {100, 100});
    (void)target;
    ASSERT_TRUE(ui.script().drag("Canvas/Card", "Canvas/Target", 4, 1));
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_FALSE(ui.script().busy());
    // One for each of the four moves, so the move that starts the drag reports a drag as well.
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "drag"), 4);
    EXPECT_TRUE(test::contains(recorder->events, "endDrag"));
    EXPECT_FALSE(test::contains(recorder->events, "click"));
}

TEST_F(Pointers, SelectionFollowsPresses) {
    GameObject* object = world.createObject("Play", &canvas->gameObject());
    object->transform().setSizeDelta({100, 100});
    object->transform().setAnchoredPosition({0, -400});
    object->addComponent<UiImage>();
    auto* button = object->addComponent<Button>();
    ui.script().tap("Canvas/Play");
    frame();
    frame();
    EXPECT_EQ(ui.events().selected(), object);
    EXPECT_TRUE(button->isSelected());
    // Nothing lies under this point, and such a tap clears the selection instead of leaving it on
    // the button.
    ui.script().tapScreen({20, 20});
    frame();
    frame();
    EXPECT_EQ(ui.events().selected(), nullptr);
    EXPECT_FALSE(button->isSelected());
}

}  // namespace
}  // namespace eng
