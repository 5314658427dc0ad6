/*
 * Exercises toggles, toggle groups, a slider and a button, partly built in code and partly from
 * JSON templates. The fixture holds a world with its UI runtime and one canvas, under which most
 * widgets are placed. Input comes in as raw pointer events or as a scripted tap, and listeners or
 * a counting component show what the widgets made of it.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

class Widgets : public testing::Test {
  protected:
    // The runtime is built on the world, so world must stay declared before ui: members are built
    // in that order and destroyed in reverse.
    Widgets() : ui(world) { canvas = test::makeCanvas(world, "Canvas"); }
    // Puts the check image on a child, so that the toggle can show or hide it apart from its own
    // image. A null group gives a toggle that stands alone.
    Toggle* makeToggle(const std::string& name, ToggleGroup* group) {
        GameObject* object = world.createObject(name, &canvas->gameObject());
        object->addComponent<UiImage>();
        auto* check = test::makeImage(*object, "Check", {0, 0}, {20, 20});
        auto* toggle = object->addComponent<Toggle>();
        toggle->checkGraphic = check->handleAs<Graphic>();
        toggle->setGroup(group);
        return toggle;
    }

    World world;
    UiRuntime ui;
    Canvas* canvas = nullptr;
};

TEST_F(Widgets, ToggleNotifiesOnlyWhenAskedAndShowsItsCheck) {
    Toggle* toggle = makeToggle("Sound", nullptr);
    std::vector<bool> heard;
    toggle->addListener([&](bool on) { heard.push_back(on); });
    toggle->setIsOn(true);
    toggle->setIsOnWithoutNotify(false);
    toggle->setIsOn(false);  // no change, no call
    // Of the three changes the first alone is heard: the second is silent, and the third finds the
    // toggle off already.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    // The check has to follow a silent change too; skipping the listeners must not skip the
    // graphic.
    EXPECT_FALSE(toggle->checkGraphic->enabled());
    toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->checkGraphic->enabled());
}

// Turning B on turns A off. Turning B off is then refused, as the group would have none on, until
// allowSwitchOff permits it.
TEST_F(Widgets, ToggleGroupKeepsExactlyOneOn) {
    auto* group = canvas->gameObject().addComponent<ToggleGroup>();
    Toggle* a = makeToggle("A", group);
    Toggle* b = makeToggle("B", group);
    a->setIsOn(true);
    b->setIsOn(true);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    b->setIsOn(false);  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    b->setIsOn(false);
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(Widgets, SliderFollowsTheDragAndRoundsWholeNumbers) {
    GameObject* object = world.createObject("Volume", &canvas->gameObject());
    // 400 units wide around the middle of a 720 wide screen, which gives the span from 360 - 200
    // to 360 + 200.
    object->transform().setSizeDelta({400, 40});
    object->addComponent<UiImage>();
    GameObject* fill = world.createObject("Fill", object);
    // Stretched anchors with zero offsets put the edges of the fill right on its anchors, so the
    // slider can show its value by moving the right anchor.
    fill->transform().setAnchors({0, 0}, {1, 1});
    fill->transform().setOffsets({0, 0}, {0, 0});
    auto* slider = object->addComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->fillRect = fill->handle();
    std::vector<float> heard;
    slider->addListener([&](float v) { heard.push_back(v); });
    // The slider spans x 160..560 on screen; press at 30 %, drag to 72 %, then past the end.
    ui.input().pointerDown({280, 640}, 1);
    // The press at 280 gives (280 - 160) / 400 = 0.3, so 3. This move gives 288 / 400 = 0.72, so
    // 7.2 rounded to 7, and the next one is held at the maximum of 10.
    ui.input().pointerMove({448, 640}, 1);
    ui.input().pointerMove({900, 640}, 1);
    // Released where the last move ended, so the value stays the same and no fourth call is heard.
    ui.input().pointerUp({900, 640}, 1);
    world.step(0.016f);
    EXPECT_EQ(heard, (std::vector<float>{3, 7, 10}));
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->setValueWithoutNotify(4);
    // The value 4 in the range 0 to 10 puts the right anchor at 0.4, while the listener hears
    // nothing of it.
    EXPECT_NEAR(fill->transform().anchorMax().x, 0.4f, 1e-6f);
    EXPECT_EQ(heard.size(), 3u);
}

// Counts the calls that a button makes through the method name given in a template.
class Counter : public Component {
  public:
    void bump() { ++count; }
    int count = 0;
};

TEST_F(Widgets, TemplateButtonCallsTheNamedMethodOnTap) {
    // Ties the names used in the template to the class and its method, so it has to come before
    // instantiate.
    defineComponent<Counter>("TestCounter").method("Bump", &Counter::bump);
    // The target "." means the panel at the root of the template, which holds the counter, and not
    // the button's own object.
    auto description = nlohmann::json::parse(R"({
        "name": "Panel", "rect": {"stretch": true},
        "components": [{"type": "TestCounter"}],
        "children": [{
            "name": "Ok", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pos": [0, 100], "size": [200, 80]},
            "components": [{"type": "Image", "color": "#FF0000"},
                           {"type": "Button", "onClick": [{"target": ".", "method": "Bump"}]}]
        }]
    })");
    GameObject* panel = world.instantiate(description, &canvas->gameObject());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui.script().tap("Canvas/Panel/Ok"));
    world.step(0.016f);
    world.step(0.016f);
    // Exactly one after two steps: a tap counts once and is not repeated with the next step.
    EXPECT_EQ(panel->getComponent<Counter>()->count, 1);
}

TEST_F(Widgets, TemplatesBuildCanvasesWithTheirFields) {
    auto description = nlohmann::json::parse(R"({
        "name": "Hud", "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 7},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280]},
            {"type": "GraphicRaycaster"}],
        "children": [{"name": "Bar", "rect": {"size": [100, 20]},
                      "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.5}]},
                     {"name": "Label", "components": [{"type": "Text", "text": "Hi", "alignment": "UpperLeft", "bestFit": true}]}]
    })");
    // No parent is passed, as this template brings its own canvas and scaler.
    GameObject* hud = world.instantiate(description);
    ASSERT_NE(hud, nullptr);
    auto* canvas2 = hud->getComponent<Canvas>();
    ASSERT_NE(canvas2, nullptr);
    EXPECT_EQ(canvas2->sortingOrder, 7);
    auto* text = hud->find("Label")->getComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alignment, TextAnchor::UpperLeft);
    EXPECT_TRUE(text->bestFit);
    auto* bar = hud->find("Bar")->getComponent<UiImage>();
    EXPECT_EQ(bar->type, ImageType::Filled);
    EXPECT_FLOAT_EQ(bar->fill.amount, 0.5f);
}

}  // namespace
}  // namespace eng
