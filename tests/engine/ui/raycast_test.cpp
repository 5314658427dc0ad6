/*
 * Casts a screen point into stacked canvases and compares the names of the objects hit, topmost
 * first. The fixture puts a 400 x 400 image at the centre of each of three canvases, so one point
 * meets them all and whatever stops blocking lets the next image come up. Tests then change order,
 * flags or masks and cast again. No world step runs in between, so a cast has to see the changes
 * at once.
 */
#include "engine/ui/raycast.h"

#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

// Two overlapping overlay canvases over a camera canvas, all covering the screen centre.
class RaycastOrder : public testing::Test {
  protected:
    RaycastOrder() : ui(world) {
        GameObject* eye = world.createObject("Camera");
        eye->transform().setPosition({0, 0, -10});
        camera = eye->addComponent<Camera>();
        camera->orthographicSize = 6.4f;
        // Back has the highest sorting order, 50, but is drawn by a camera, so it still comes
        // after both overlays.
        back = test::makeCanvas(world, "Back", 50);
        back->renderMode = RenderMode::ScreenSpaceCamera;
        back->worldCamera = camera->handleAs<Camera>();
        low = test::makeCanvas(world, "Low", 0);
        high = test::makeCanvas(world, "High", 5);
        test::makeImage(back->gameObject(), "BackImage", {0, 0}, {400, 400});
        test::makeImage(low->gameObject(), "LowImage", {0, 0}, {400, 400});
        test::makeImage(high->gameObject(), "HighImage", {0, 0}, {400, 400});
    }
    std::vector<std::string> namesAt(Vec2 point) {
        std::vector<std::string> names;
        for (auto& hit : raycastAll(world, point)) names.push_back(hit.gameObject->name());
        return names;
    }

    World world;
    UiRuntime ui;
    Camera* camera = nullptr;
    Canvas *back = nullptr, *low = nullptr, *high = nullptr;
};

TEST_F(RaycastOrder, OverlaysByDescendingSortingOrderThenCameraCanvases) {
    EXPECT_EQ(namesAt({360, 640}), (std::vector<std::string>{"HighImage", "LowImage", "BackImage"}));
    // At -1 High drops below Low, which has 0, but stays ahead of Back with its 50: the canvas
    // mode is compared before the number.
    high->sortingOrder = -1;
    EXPECT_EQ(namesAt({360, 640}), (std::vector<std::string>{"LowImage", "HighImage", "BackImage"}));
}

TEST_F(RaycastOrder, LaterSiblingsAndChildrenAreAboveEarlierOnes) {
    GameObject& highRoot = high->gameObject();
    // The draw order is HighImage, its Child, then Second, and hits are the reverse. Being a later
    // sibling beats being a child of an earlier one.
    test::makeImage(highRoot, "Second", {0, 0}, {100, 100});
    test::makeImage(*world.find("High/HighImage"), "Child", {0, 0}, {50, 50});
    auto names = namesAt({360, 640});
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "Second");
    EXPECT_EQ(names[1], "Child");
    EXPECT_EQ(names[2], "HighImage");
}

TEST_F(RaycastOrder, ThingsThatDoNotBlockAreSkipped) {
    struct Case {
        const char* what;
        std::function<void(World&)> change;
        std::string top;
    };
    const Case cases[] = {
        {"raycast target off",
         [](World& w) { w.find("High/HighImage")->getComponent<UiImage>()->raycastTarget = false; },
         "LowImage"},
        {"group not blocking",
         [](World& w) { w.find("High")->addComponent<CanvasGroup>()->blocksRaycasts = false; }, "LowImage"},
        {"group invisible but blocking",
         [](World& w) { w.find("High")->addComponent<CanvasGroup>()->alpha = 0; }, "HighImage"},
        {"inactive object", [](World& w) { w.find("High/HighImage")->setActive(false); }, "LowImage"},
        {"disabled graphic",
         [](World& w) { w.find("High/HighImage")->getComponent<UiImage>()->setEnabled(false); }, "LowImage"},
        {"no raycaster on the canvas",
         [](World& w) { w.find("High")->getComponent<GraphicRaycaster>()->setEnabled(false); }, "LowImage"},
    };
    // The cases share one world, so each must be undone before the next. With HighImage out of the
    // way the next hit is LowImage; the invisible group expects HighImage because alpha alone does
    // not stop blocking.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(world);
        auto names = namesAt({360, 640});
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0], c.top);
        // Undo for the next case.
        world.find("High/HighImage")->setActive(true);
        auto* image = world.find("High/HighImage")->getComponent<UiImage>();
        image->raycastTarget = true;
        image->setEnabled(true);
        world.find("High")->getComponent<GraphicRaycaster>()->setEnabled(true);
        // Groups are removed rather than reset, and at once, so that one case's group cannot still
        // act on High in the next.
        for (auto* group : world.find("High")->getComponents<CanvasGroup>()) world.destroyImmediate(group);
    }
}

TEST_F(RaycastOrder, RectMaskClipsHitsOfItsSubtree) {
    GameObject* viewport = world.createObject("Viewport", &high->gameObject());
    viewport->transform().setSizeDelta({100, 100});
    viewport->transform().setAnchoredPosition({0, 0});
    viewport->addComponent<RectMask>();
    test::makeImage(*viewport, "Content", {0, 0}, {600, 600});
    EXPECT_EQ(namesAt({360, 640}).front(), "Content");
    // Inside the content's rect but outside the mask.
    EXPECT_EQ(namesAt({360 + 150, 640}).front(), "HighImage");
}

TEST_F(RaycastOrder, HoleMaskBlocksEverywhereButItsHole) {
    GameObject* dim = world.createObject("Dim", &high->gameObject());
    // Anchors at opposite corners with zero offsets stretch Dim over the whole canvas. As the
    // later sibling it lies above HighImage, so a hit on the image can only come through the hole.
    dim->transform().setAnchors({0, 0}, {1, 1});
    dim->transform().setOffsets({0, 0}, {0, 0});
    auto* hole = dim->addComponent<HoleMask>();
    hole->shape = HoleShape::Circle;
    hole->setHoleAround(*world.find("High/HighImage"), 0);
    EXPECT_EQ(namesAt({360, 640}).front(), "HighImage");        // inside the hole
    // (550, 830) is inside the image's square but about 269 from its centre, beyond the half side
    // of 200; a rectangular hole round the image would let this point through.
    EXPECT_EQ(namesAt({360 + 190, 640 + 190}).front(), "Dim");  // corner of the image: outside the circle
    EXPECT_EQ(namesAt({50, 50}).front(), "Dim");
}

}  // namespace
}  // namespace eng
