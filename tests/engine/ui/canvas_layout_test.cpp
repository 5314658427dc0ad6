/*
 * Checks how UI rectangles get from reference units to screen pixels. The screen size and the
 * canvas scaler give a scale, layout sizes the canvas root by it, and child rectangles are then
 * mapped through the canvas to pixels. Further tests place a canvas in a camera's view, convert
 * points between camera and screen, and tap a canvas that has outlived a scene load.
 */
#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

using test::ScreenSizeGuard;

// The first three fields are the input; scale and rootSize are what the scaler must produce, with
// rootSize in reference units.
struct ScalerCase {
    int screenW, screenH;
    float match;
    float scale;
    Vec2 rootSize;
};

TEST(CanvasScaler, SizesTheRootRectToScreenOverScale) {
    // The reference is 720 x 1280. Match 0 takes the width ratio and match 1 the height ratio:
    // 1080 x 2400 gives 1.5 or 1.875. Between them the blend is geometric: 1440 x 1280 has ratios
    // 2 and 1, so 0.5 gives sqrt(2) = 1.41421 and a root 1440 / 1.41421 = 1018.23 wide.
    const ScalerCase cases[] = {
        {720, 1280, 0, 1, {720, 1280}},
        {1080, 1920, 0, 1.5f, {720, 1280}},
        {1080, 2400, 0, 1.5f, {720, 1600}},
        {1080, 2400, 1, 1.875f, {576, 1280}},
        {1440, 1280, 0.5f, 1.41421f, {1018.23f, 905.10f}},
        {360, 640, 0, 0.5f, {720, 1280}},
    };
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " match " << c.match);
        ScreenSizeGuard screen(c.screenW, c.screenH);
        World world;
        UiRuntime ui(world);
        Canvas* canvas = test::makeCanvas(world, "Canvas");
        canvas->getComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        canvas->layout();
        EXPECT_NEAR(canvas->effectiveScaleFactor(), c.scale, 1e-3f);
        Vec2 size = canvas->transform().size();
        EXPECT_NEAR(size.x, c.rootSize.x, 0.05f);
        EXPECT_NEAR(size.y, c.rootSize.y, 0.05f);
        // The root covers the screen exactly, whatever the scale.
        Rect screenRect = canvas->transform().worldRect();
        EXPECT_NEAR(screenRect.x, 0, 1e-2f);
        EXPECT_NEAR(screenRect.y, 0, 1e-2f);
        EXPECT_NEAR(screenRect.w, c.screenW, 1e-2f);
        EXPECT_NEAR(screenRect.h, c.screenH, 1e-2f);
    }
}

struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
    // Measured from the bottom-left corner with y upwards. For the top-right case, x is 1080 - (10
    // + 100) * 1.5 = 915 and y is 1920 - (10 + 50) * 1.5 = 1830.
    Rect screen;  // expected, pixels at 1080 x 1920 (scale 1.5)
};

TEST(RectLayout, ChildRectsLandOnExpectedScreenPixels) {
    ScreenSizeGuard screen(1080, 1920);
    // With stretched anchors sizeDelta is added to the parent's size: 720 - 40 = 680 units, or
    // 1020 pixels, which leaves a margin of 30 on both sides.
    const LayoutCase cases[] = {
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {15, 30, 150, 75}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1080 - 165, 1920 - 90, 150, 75}},
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {390, 885, 300, 150}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {30, 30, 1020, 1860}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 1920 - 180, 1080, 180}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        UiRuntime ui(world);
        Canvas* canvas = test::makeCanvas(world, "Canvas");
        GameObject* child = world.createObject("Child", &canvas->gameObject());
        Transform& t = child->transform();
        t.setAnchors(c.anchorMin, c.anchorMax);
        t.setPivot(c.pivot);
        t.setSizeDelta(c.sizeDelta);
        t.setAnchoredPosition(c.pos);
        // Goes through the canvas's own mapping, so the comparison covers anchors, pivot and scale
        // together.
        Rect r = screenBounds(canvas->worldToScreen(), t, t.rect());
        EXPECT_NEAR(r.x, c.screen.x, 0.01f);
        EXPECT_NEAR(r.y, c.screen.y, 0.01f);
        EXPECT_NEAR(r.w, c.screen.w, 0.01f);
        EXPECT_NEAR(r.h, c.screen.h, 0.01f);
    }
}

TEST(CameraCanvas, IsLaidOutInTheCameraViewSoChildrenMapToScreenPixels) {
    ScreenSizeGuard screen(1080, 1920);
    World world;
    UiRuntime ui(world);
    GameObject* eye = world.createObject("Camera");
    eye->transform().setPosition({3, -2, -10});
    auto* camera = eye->addComponent<Camera>();
    // Half the height of the view, so 12.8 world units span the 1920 pixels of the screen.
    camera->orthographicSize = 6.4f;
    Canvas* canvas = test::makeCanvas(world, "Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera->handleAs<Camera>();
    canvas->layout();
    // The root is still measured in reference units, 1080 / 1.5 = 720; the camera changes its
    // place and size in the world, not its layout size.
    EXPECT_NEAR(canvas->transform().size().x, 720, 1e-3f);
    GameObject* child = world.createObject("Corner", &canvas->gameObject());
    child->transform().setAnchors({0, 0}, {0, 0});
    child->transform().setPivot({0, 0});
    child->transform().setSizeDelta({100, 100});
    child->transform().setAnchoredPosition({0, 0});
    Rect r = screenBounds(canvas->worldToScreen(), child->transform(), child->transform().rect());
    EXPECT_NEAR(r.x, 0, 0.01f);
    EXPECT_NEAR(r.y, 0, 0.01f);
    // 100 reference units at scale 1.5.
    EXPECT_NEAR(r.w, 150, 0.01f);
    // World units are camera units: the canvas is 12.8 units high around the camera.
    Rect worldRect = canvas->transform().worldRect();
    EXPECT_NEAR(worldRect.h, 12.8f, 1e-3f);
    EXPECT_NEAR(worldRect.center().x, 3, 1e-3f);
    EXPECT_NEAR(worldRect.center().y, -2, 1e-3f);
}

TEST(CameraCanvas, WithoutCameraBehavesAsOverlay) {
    World world;
    UiRuntime ui(world);
    Canvas* canvas = test::makeCanvas(world, "Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->layout();
    EXPECT_EQ(canvas->effectiveMode(), RenderMode::ScreenSpaceOverlay);
    // No screen size is set in this test, so 360, half of 720, relies on the screen being 720 wide
    // when it starts.
    EXPECT_NEAR(canvas->transform().position().x, 360, 1e-3f);
}

TEST(CameraConversion, ScreenAndWorldRoundTrip) {
    ScreenSizeGuard screen(1080, 1920);
    World world;
    GameObject* eye = world.createObject("Camera");
    eye->transform().setPosition({1.5f, 2, -10});
    auto* camera = eye->addComponent<Camera>();
    camera->orthographicSize = 6.4f;
    // The camera's position is the screen centre; the view is 12.8 units high.
    Vec3 centre = camera->worldToScreenPoint({1.5f, 2, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 960, 1e-3f);
    // The z of a screen point is the depth in front of the camera: 0 - (-10) = 10.
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    Vec3 top = camera->worldToScreenPoint({1.5f, 2 + 6.4f, 0});
    EXPECT_NEAR(top.y, 1920, 1e-2f);
    // The view reaches 3.6 units to either side of x = 1.5, so these points include some far off
    // screen; the conversion must not clamp them. Depth has to survive as well, or z would not
    // come back.
    for (Vec3 world3 : {Vec3{0, 0, 0}, Vec3{-3.25f, 7.5f, 4}, Vec3{10, -10, 1}}) {
        Vec3 screenPoint = camera->worldToScreenPoint(world3);
        Vec3 back = camera->screenToWorldPoint(screenPoint);
        EXPECT_NEAR(back.x, world3.x, 1e-3f);
        EXPECT_NEAR(back.y, world3.y, 1e-3f);
        EXPECT_NEAR(back.z, world3.z, 1e-3f);
    }
    Rect view = camera->viewRect();
    EXPECT_NEAR(view.w, 12.8f * 1080 / 1920, 1e-3f);
}

TEST(PersistentOverlay, CanvasOnAPersistentObjectSurvivesSceneLoadsAndStillTakesTouches) {
    World world;
    UiRuntime ui(world);
    world.registerScene("A", [](World&) {});
    world.registerScene("B", [](World& w) { w.createObject("SceneThing"); });
    Canvas* canvas = test::makeCanvas(world, "Overlay", 9);
    // Must come before the load, which would otherwise take the canvas away with the old scene.
    world.dontDestroyOnLoad(&canvas->gameObject());
    auto* image = test::makeImage(canvas->gameObject(), "Toast", {0, 0}, {200, 100});
    auto* recorder = image->gameObject().addComponent<test::PointerRecorder>();
    world.loadScene("B");
    world.step(0.016f);
    ASSERT_NE(world.find("Overlay/Toast"), nullptr);
    // The middle of a 720 x 1280 screen, where the centred 200 x 100 image lies. The click is
    // looked for after two more frames.
    ui.script().tapScreen({360, 640});
    world.step(0.016f);
    world.step(0.016f);
    EXPECT_TRUE(test::contains(recorder->events, "click"));
}

}  // namespace
}  // namespace eng
