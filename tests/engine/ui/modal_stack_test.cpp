/*
 * Taps buttons on two canvases while dialogs are pushed on and taken off the ModalStack, then
 * checks which taps arrive and how pause reasons are counted. The stack is one object shared by
 * the whole process, so each test clears it before use. A push returns an Entry that stands for
 * the hold, and the tests end holds by resetting, reassigning or moving entries and by hiding or
 * destroying the dialogs.
 */
#include "engine/ui/modal_stack.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_runtime.h"
#include "engine/ui/ui_space.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

// A scene canvas with a page button and two dialogs (the second opened from inside the first), and an
// overlay canvas of its own above it. Every button records its clicks into one log.
class ModalTouches : public testing::Test {
  protected:
    ModalTouches() : screen(720, 1280), ui(world) {
        ModalStack::get().clear();
        Canvas* canvas = test::makeCanvas(world, "Canvas");
        // No button lies under another image: Page covers x -250..-150 while First starts at x 50,
        // and Second stays below FirstOk. A tap that is lost was therefore refused by the stack,
        // not covered.
        page = button(canvas->gameObject(), "Page", {-200, 0});
        first = &test::makeImage(canvas->gameObject(), "First", {200, 0}, {300, 600})->gameObject();
        firstOk = button(*first, "FirstOk", {0, 200});
        second = &test::makeImage(*first, "Second", {0, -150}, {200, 200})->gameObject();
        secondOk = button(*second, "SecondOk", {0, 0});
        Canvas* overlay = test::makeCanvas(world, "Overlay", 10);
        toast = button(overlay->gameObject(), "Toast", {0, 500});
    }
    ~ModalTouches() override { ModalStack::get().clear(); }

    GameObject* button(GameObject& parent, const std::string& name, Vec2 at) {
        GameObject* object = &test::makeImage(parent, name, at, {100, 100})->gameObject();
        object->addComponent<test::PointerRecorder>(&log);
        return object;
    }
    // Taps the middle of `target` and says whether it got the click.
    bool tapReaches(GameObject* target) {
        // Clicks of earlier taps must go first, or an old entry for the same name would count as
        // this tap's. Matching is by name, so button names have to be unique.
        log.clear();
        const Vec2 at = UiSpace::screenPosition(*target);
        ui.input().pointerDown(at, 1);
        ui.input().pointerUp(at, 1);
        world.step(1.0f / 60);
        return test::contains(log, target->name() + ":click");
    }

    test::ScreenSizeGuard screen;
    World world;
    UiRuntime ui;
    std::vector<std::string> log;
    GameObject *page = nullptr, *first = nullptr, *firstOk = nullptr, *second = nullptr, *secondOk = nullptr,
               *toast = nullptr;
};

TEST_F(ModalTouches, TheTopDialogTakesTheTouchesAndClosingItHandsThemBack) {
    struct Expect {
        bool page, firstOk, secondOk, toast;
    };
    auto check = [&](const char* when, Expect e) {
        SCOPED_TRACE(when);
        EXPECT_EQ(tapReaches(page), e.page);
        EXPECT_EQ(tapReaches(firstOk), e.firstOk);
        // Second is a child of First, so its button answers even while only First is on the stack.
        EXPECT_EQ(tapReaches(secondOk), e.secondOk);
        EXPECT_EQ(tapReaches(toast), e.toast) << "another canvas keeps its touches";
    };
    check("no dialog", {true, true, true, true});
    ModalStack::Entry firstEntry = ModalStack::get().push(*first);
    check("the first dialog open", {false, true, true, true});
    ModalStack::Entry secondEntry = ModalStack::get().push(*second);
    EXPECT_EQ(ModalStack::get().top(), second);
    // First is still on the stack and is Second's parent, yet its own button is shut out: the top
    // dialog alone counts within the canvas.
    check("the second over the first", {false, false, true, true});
    secondEntry.reset();
    check("the second closed", {false, true, true, true});
    first->setActive(false);
    EXPECT_EQ(ModalStack::get().top(), nullptr) << "a hidden dialog neither takes nor blocks touches";
    EXPECT_TRUE(tapReaches(page));
    // Shown again, First would block the page once more, so the tap after the destroy proves that
    // the destroy itself freed it.
    first->setActive(true);
    world.destroyImmediate(first);
    EXPECT_EQ(ModalStack::get().dialogs(), 0) << "a destroyed dialog leaves the stack with its object";
    // First and the objects under it must not be used from here on; Page lies outside them.
    EXPECT_TRUE(tapReaches(page));
}

TEST(ModalStackTest, PauseReasonsAreCountedUntilTheLastHolderGoes) {
    ModalStack& stack = ModalStack::get();
    stack.clear();
    World world;
    GameObject* dialog = world.createObject("Dialog");
    GameObject* other = world.createObject("Other");
    {
        ModalStack::Entry a = stack.push(*dialog, "game");
        // A pause can be held without a dialog. It counts under the same reason as the dialog's,
        // which makes two holders of "game".
        ModalStack::Entry page = stack.holdPause("game");
        ModalStack::Entry unrelated = stack.push(*other, "music");
        EXPECT_EQ(stack.holding("game"), 2);
        a.reset();
        EXPECT_TRUE(stack.paused("game")) << "one of two holders closed";
        ModalStack::Entry moved = std::move(page);
        EXPECT_FALSE(page.held());
        EXPECT_EQ(stack.holding("game"), 1) << "a moved entry is still one holder";
        // Assigning an empty entry over a held one releases it: "game" goes from 1 to 0 while
        // "music" keeps its own count.
        moved = ModalStack::Entry();
        EXPECT_FALSE(stack.paused("game"));
        EXPECT_TRUE(stack.paused("music"));
        world.destroyImmediate(other);
        EXPECT_FALSE(stack.paused("music")) << "a dialog destroyed before its entry holds nothing";
        EXPECT_EQ(unrelated.dialog(), nullptr);
    }
    // The entry for the destroyed dialog has now gone out of scope too, and its end must not count
    // the reason down a second time.
    EXPECT_EQ(stack.holding("music"), 0);
    EXPECT_EQ(stack.top(), nullptr);
}

}  // namespace
}  // namespace eng
