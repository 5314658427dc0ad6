/*
 * Instantiates one JSON template under a canvas and checks that its fields arrive in the scroll
 * view, layout groups, size fitter, input field and shine effect built from it. Enum values are
 * written as names and sizes as arrays, so the test covers the conversion of both as well as the
 * creation of the components and children.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/ui_runtime.h"
#include "engine/ui/widget_registry.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

TEST(WidgetTemplates, BuildLayoutScrollInputAndEffectsFromTheirFields) {
    World world;
    UiRuntime ui(world);
    // The template names its component types as strings, so the widget types are registered before
    // it is instantiated.
    registerUiWidgetComponents();
    Canvas* canvas = test::makeCanvas(world, "Canvas");
    auto description = nlohmann::json::parse(R"({
        "name": "Shop", "rect": {"size": [400, 600]},
        "components": [{"type": "ScrollRect", "content": "List", "horizontal": false, "movementType": "Clamped",
                        "decelerationRate": 0.2}],
        "children": [
            {"name": "List", "rect": {"size": [400, 100]},
             "components": [{"type": "VerticalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 6,
                             "childAlignment": "MiddleCenter", "childForceExpandHeight": false},
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]},
            {"name": "Grid", "rect": {"size": [100, 100]},
             "components": [{"type": "GridLayoutGroup", "cellSize": [50, 40], "constraint": "FixedColumnCount",
                             "constraintCount": 3, "startCorner": "LowerRight"}]},
            {"name": "Code", "rect": {"size": [100, 40]},
             "components": [{"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 6,
                             "text": "12ab3"},
                            {"type": "ShineEffect", "width": 30, "duration": 0.8}]}
        ]
    })");
    GameObject* shop = world.instantiate(description, &canvas->gameObject());
    // The lines below go through this pointer, so the test stops here if the template gives no
    // object.
    ASSERT_NE(shop, nullptr);
    auto* view = shop->getComponent<ScrollRect>();
    ASSERT_NE(view, nullptr);
    // "content" is just the name "List" in the template, and the child of that name comes later in
    // the text than the component that refers to it; the field must still end up pointing at that
    // child.
    EXPECT_EQ(view->content.get(), shop->find("List"));
    EXPECT_FALSE(view->horizontal);
    EXPECT_EQ(view->movementType, MovementType::Clamped);
    auto* column = shop->find("List")->getComponent<VerticalLayoutGroup>();
    ASSERT_NE(column, nullptr);
    // Four different numbers, so a mix-up of the sides would show.
    EXPECT_EQ(column->padding, (RectPadding{1, 2, 3, 4}));
    EXPECT_EQ(column->childAlignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(column->childForceExpandHeight);
    EXPECT_EQ(shop->find("List")->getComponent<ContentSizeFitter>()->verticalFit, FitMode::PreferredSize);
    auto* grid = shop->find("Grid")->getComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->constraint, GridConstraint::FixedColumnCount);
    EXPECT_EQ(grid->startCorner, GridCorner::LowerRight);
    auto* field = shop->find("Code")->getComponent<InputField>();
    // IntegerNumber drops the letters of "12ab3". The three digits left are below the limit of 6,
    // so the limit cuts nothing here.
    EXPECT_EQ(field->text(), "123") << "template text is filtered by the content type";
    EXPECT_FLOAT_EQ(shop->find("Code")->getComponent<ShineEffect>()->duration, 0.8f);
}

}  // namespace
}  // namespace eng
