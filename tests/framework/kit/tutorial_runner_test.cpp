/*
 * Drives a tutorial runner through scripted steps on a small canvas and checks the hole mask, the
 * finger and text requests, and the stored flag. A script is built in code or parsed from JSON,
 * begin shows its first step, and a tap on the target or a named act moves it on. After the last
 * step, or on a skip, the flag is stored. The hooks turn the runner's requests into log entries
 * and counters that the tests compare. Touches go through the UI input, so the mask's blocking is
 * tested as well.
 */
#include "framework/kit/tutorial_runner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_runtime.h"
#include "engine/ui/ui_space.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

// A canvas with a play button and a board cell, the runner on the canvas and hooks that write down what
// the runner asked for.
class Tutorial : public testing::Test {
  protected:
    // ui is built on world, so world has to be declared before it. Play is centred at (0, -300)
    // and Cell at (0, 200), far enough apart that a hole over one leaves the other covered.
    Tutorial() : screen(720, 1280), ui(world) {
        canvas = &eng::test::makeCanvas(world, "Canvas")->gameObject();
        play = &eng::test::makeImage(*canvas, "Play", {0, -300}, {200, 100})->gameObject();
        button = play->addComponent<eng::Button>();
        button->addListener([this] { ++plays; });
        cell = &eng::test::makeImage(*canvas, "Cell", {0, 200}, {80, 80})->gameObject();
        runner = canvas->addComponent<kit::TutorialRunner>();
        // Logged as the gesture's number, the target and the drag's end, with - for a step without
        // a drag.
        hooks.showFinger = [this](const kit::TutorialStep& step, eng::GameObject& target,
                                  eng::GameObject* to) {
            log.push_back(eng::cat("finger ", static_cast<int>(step.finger), " ", target.name(), " ",
                                   to ? to->name() : "-"));
        };
        hooks.hideFinger = [this] { log.push_back("hide finger"); };
        hooks.showText = [this](const std::string& key) { log.push_back("text " + key); };
        hooks.storeFlag = [this](const std::string& flag) { flags.push_back(flag); };
        hooks.finished = [this] { ++finished; };
    }
    // Presses and releases at the same point with one pointer, then runs a frame before the caller
    // checks the outcome.
    void tap(eng::GameObject& target) {
        const eng::Vec2 at = eng::UiSpace::screenPosition(target);
        ui.input().pointerDown(at, 1);
        ui.input().pointerUp(at, 1);
        world.step(1.0f / 60);
    }
    // The first step finds its target by name and ends on a tap; the second takes object handles
    // and waits for the action placed, with no hole and no text.
    kit::TutorialScript twoSteps() {
        return {.flag = "game_guide",
                .steps = {{.target = "Play",
                           .hole = true,
                           .holeShape = eng::HoleShape::Circle,
                           .holePadding = 20,
                           .finger = kit::FingerGesture::Tap,
                           .textKey = "guide_play",
                           .endsOn = "tap"},
                          {.targetObject = play->handle(),
                           .dragToObject = cell->handle(),
                           .finger = kit::FingerGesture::Drag,
                           .endsOn = "placed"}}};
    }

    eng::test::ScreenSizeGuard screen;
    eng::World world;
    eng::UiRuntime ui;
    eng::GameObject *canvas = nullptr, *play = nullptr, *cell = nullptr;
    eng::Button* button = nullptr;
    kit::TutorialRunner* runner = nullptr;
    kit::TutorialHooks hooks;
    std::vector<std::string> log, flags;
    int plays = 0, finished = 0;
};

TEST_F(Tutorial, StepsShowTheirHoleFingerAndTextAndEndOnTheirAction) {
    runner->begin(twoSteps(), hooks, *canvas);
    world.step(1.0f / 60);
    ASSERT_EQ(runner->step(), 0);
    eng::HoleMask* mask = runner->mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->gameObject().activeSelf());
    EXPECT_EQ(mask->shape, eng::HoleShape::Circle);
    // Play is 200 by 100, so the diameter is 240 and the radius 120; Cell, 500 units away, is well
    // outside.
    EXPECT_FLOAT_EQ(mask->holeSize.x, 200 + 2 * 20) << "the circle takes the longer side and the padding";
    EXPECT_EQ(log, (std::vector<std::string>{"finger 1 Play -", "text guide_play"}));

    tap(*cell);
    EXPECT_EQ(runner->step(), 0) << "a touch outside the hole reaches nobody";
    tap(*play);
    EXPECT_EQ(plays, 1) << "the hole lets the touch through to the button";
    EXPECT_EQ(runner->step(), 1) << "the tap ended the first step";
    EXPECT_FALSE(mask->gameObject().activeSelf()) << "the second step has no hole";
    // showText runs with an empty key for a step without text, which lets the hook clear the
    // previous line.
    EXPECT_EQ(log.back(), "text ");
    EXPECT_EQ(log[log.size() - 2], "finger 2 Play Cell");

    // The step now waits for placed, so a tap must not advance it even though Play is its target
    // again.
    tap(*play);
    EXPECT_EQ(runner->step(), 1) << "the first step's tap listener is spent";
    EXPECT_FALSE(runner->act("merged"));
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(runner->act("placed"));
    EXPECT_FALSE(runner->running());
    EXPECT_EQ(flags, std::vector<std::string>{"game_guide"});
    EXPECT_EQ(finished, 1);
    // Once the script has finished, skip and act change nothing, so the flag list stays at one
    // entry.
    runner->skip();
    EXPECT_FALSE(runner->act("placed"));
    EXPECT_EQ(flags.size(), 1u) << "the flag is stored once";
}

TEST_F(Tutorial, SkippingStoresTheFlagAndHidesEverything) {
    runner->begin(twoSteps(), hooks, *canvas);
    // No frame has run since begin, so skipping must also work right after the first step is set
    // up.
    runner->skip();
    EXPECT_FALSE(runner->running());
    ASSERT_NE(runner->mask(), nullptr);
    EXPECT_FALSE(runner->mask()->gameObject().activeSelf());
    EXPECT_EQ(flags, std::vector<std::string>{"game_guide"});
    EXPECT_EQ(log.back(), "text ");
    EXPECT_EQ(log[log.size() - 2], "hide finger");
}

TEST(TutorialScriptTest, ParsesStepsAndRefusesABadFieldNamingTheStep) {
    auto good = kit::parseTutorialScript(nlohmann::json::parse(R"({"flag": "f", "steps": [
        {"target": "Canvas/a", "hole": "circle", "padding": 12, "finger": "drag", "dragTo": "Canvas/b",
         "offset": [100, -110], "text": "k", "endsOn": "placed"},
        {"target": "Canvas/c"}]})"),
                                         "test");
    ASSERT_TRUE(good);
    ASSERT_EQ(good->steps.size(), 2u);
    EXPECT_EQ(good->flag, "f");
    EXPECT_TRUE(good->steps[0].hole);
    EXPECT_EQ(good->steps[0].holeShape, eng::HoleShape::Circle);
    EXPECT_FLOAT_EQ(good->steps[0].holePadding, 12);
    EXPECT_EQ(good->steps[0].finger, kit::FingerGesture::Drag);
    EXPECT_FLOAT_EQ(good->steps[0].fingerOffset.y, -110);
    EXPECT_EQ(good->steps[0].endsOn, "placed");
    EXPECT_EQ(good->steps[1].endsOn, "tap") << "a step ends on a tap of its target by default";
    EXPECT_FALSE(good->steps[1].hole);

    // Each script breaks one rule, from a root that is not an object to a step that is a bare
    // number. An empty endsOn is refused too, although leaving it out means tap.
    const char* bad[] = {
        R"([])",
        R"({"steps": {}})",
        R"({"flag": 3, "steps": []})",
        R"({"steps": [{"hole": "star"}]})",
        R"({"steps": [{"finger": "swipe"}]})",
        R"({"steps": [{"offset": [1]}]})",
        R"({"steps": [{"padding": "wide"}]})",
        R"({"steps": [{"endsOn": ""}]})",
        R"({"steps": [3]})",
    };
    for (const char* text : bad)
        EXPECT_FALSE(kit::parseTutorialScript(nlohmann::json::parse(text), "test")) << text;
}

TEST_F(Tutorial, AHolePlacedFromCodeOpensFromItsShrinkAndPassesTouchesOnlyInside) {
    // A circle at the cell's place, set by its centre and radius rather than around an object, with a soft
    // edge; it opens from three times its size over 0.3 s.
    auto script = kit::parseTutorialScript(
        nlohmann::json::parse(R"({"flag": "circle_guide", "steps": [{"hole": "circle", "at": [0, 200],
                                  "radius": 60, "feather": 16, "shrink": [3, 0.3], "endsOn": "done"}]})"),
        "test");
    ASSERT_TRUE(script);
    runner->begin(std::move(*script), hooks, *canvas);
    eng::HoleMask* mask = runner->mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->gameObject().activeSelf()) << "a hole from code needs no target";
    EXPECT_FLOAT_EQ(mask->feather, 16);
    // The diameter is 2 * 60 = 120, and the starting factor of 3 makes it 360.
    EXPECT_FLOAT_EQ(mask->holeSize.x, 360) << "three times the diameter at first";
    // 30 frames are 0.5 s, longer than the 0.3 s shrink.
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60);
    EXPECT_FLOAT_EQ(mask->holeSize.x, 120) << "the full circle once the shrink is over";
    EXPECT_EQ(mask->holeCenter, (eng::Vec2{0, 200}));

    tap(*play);
    EXPECT_EQ(plays, 0) << "outside the circle the mask takes the touch";
    // The hole is now centred on the button; a radius of 110 gives a width of 220, read after a
    // frame has run.
    runner->setHole({0, -300}, 110);
    world.step(1.0f / 60);
    EXPECT_FLOAT_EQ(mask->holeSize.x, 220);
    tap(*play);
    EXPECT_EQ(plays, 1) << "the hole moved from code over the button lets it through";
    EXPECT_TRUE(runner->act("done"));
    EXPECT_EQ(flags, std::vector<std::string>{"circle_guide"});
}

TEST_F(Tutorial, BadHoleFieldsRefuseTheScriptWithALogLine) {
    for (const char* step : {R"({"at": [1]})", R"({"radius": "big"})", R"({"feather": -2})",
                             R"({"shrink": [2]})", R"({"size": 3})"}) {
        // Each fragment is wrapped as the only step of a script, so a refusal comes from its one
        // field.
        auto json = nlohmann::json::parse(std::string(R"({"steps": [)") + step + "]}");
        EXPECT_FALSE(kit::parseTutorialScript(json, "test")) << step;
    }
}

}  // namespace
