/*
 * Checks the persistent overlay object: its canvas and camera are built on first demand, later
 * calls reuse them, and components attached through it are found again. The tests go through the
 * singleton and compare addresses, since an equal-looking second object would also pass a check on
 * values. The last test joins the overlay to a scene canvas and compares two ways of placing an
 * object over a button, by world position and through the UI space.
 */
#include "framework/canvas_dont_destory.h"

#include <gtest/gtest.h>

#include "engine/sys/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_space.h"
#include "framework_fixture.h"

namespace {

class Marker : public eng::Component {};
// Passes itself as the template argument, so the base can add and return this exact component type
// without a cast.
class OverlayService : public VoskarSDK_SingletonMonoAddToDontCanvas<OverlayService> {};

using CanvasTest = FrameworkTest;

TEST_F(CanvasTest, GetCanvasBuildsTheOverlayOnce) {
    auto& overlay = VoskarSDK_CanvasDontDestory::GetInstance();
    // Getting the instance builds nothing yet; canvas() stays null until GetCanvas() runs. Code
    // that reads canvas() first has to expect null.
    EXPECT_EQ(overlay.canvas(), nullptr);
    eng::Transform& parent = overlay.GetCanvas();
    EXPECT_EQ(&parent, &overlay.transform());
    ASSERT_NE(overlay.canvas(), nullptr);
    EXPECT_EQ(overlay.canvas()->renderMode, eng::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(overlay.canvas()->sortingOrder, 9);
    eng::Camera* camera = overlay.camer();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "myCamera");
    EXPECT_TRUE(camera->gameObject().isPersistent());
    EXPECT_EQ(camera->clearFlags, eng::CameraClear::Nothing);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.4f);
    EXPECT_EQ(camera->cullingMask, 1);
    EXPECT_EQ(camera->depth, 5);
    EXPECT_EQ(overlay.canvas()->worldCamera.get(), camera);
    auto* scaler = overlay.gameObject().getComponent<eng::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, eng::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution.x, 720);
    EXPECT_EQ(scaler->referenceResolution.y, 1280);
    EXPECT_EQ(scaler->matchWidthOrHeight, 0);
    EXPECT_NE(overlay.gameObject().getComponent<eng::GraphicRaycaster>(), nullptr);

    // A second call must find the first camera. The camera is a root object of its own, not a
    // child of the overlay, so a duplicate shows up as a second root with the same name.
    overlay.GetCanvas();
    int cameras = 0;
    for (auto* root : world.roots()) cameras += root->name() == "myCamera" ? 1 : 0;
    EXPECT_EQ(cameras, 1);
}

TEST_F(CanvasTest, OtherInstanceOnTheCanvasObjectIsAddedOnce) {
    auto& overlay = VoskarSDK_CanvasDontDestory::GetInstance();
    // This form takes no name: it puts the component on the overlay object itself and builds the
    // canvas on the way, as the check after it shows.
    Marker& first = overlay.GetOtherInstance<Marker>();
    Marker& second = overlay.GetOtherInstance<Marker>();
    EXPECT_EQ(&first, &second);
    EXPECT_NE(overlay.canvas(), nullptr);
    overlay.RemoveOtherInstance<Marker>();
    // The removed component is already gone here, with no world step in between.
    EXPECT_EQ(overlay.gameObject().getComponent<Marker>(), nullptr);
}

TEST_F(CanvasTest, NamedInstanceWithoutParentIsANewRootEachTime) {
    auto& overlay = VoskarSDK_CanvasDontDestory::GetInstance();
    Marker& first = overlay.GetOtherInstance<Marker>("androidReceiverObj");
    Marker& second = overlay.GetOtherInstance<Marker>("androidReceiverObj");
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.gameObject().isPersistent());
    EXPECT_EQ(first.gameObject().parent(), nullptr);
    EXPECT_EQ(overlay.canvas(), nullptr);  // this form does not build the canvas
}

TEST_F(CanvasTest, CanvasServicesLiveOnTheOverlayObject) {
    OverlayService& service = OverlayService::GetInstance();
    EXPECT_EQ(&service.gameObject(), &VoskarSDK_CanvasDontDestory::GetInstance().gameObject());
    EXPECT_EQ(&OverlayService::GetInstance(), &service);
}

}  // namespace

namespace {

// A coin placed on the persistent overlay at a scene button's place. The overlay is a camera canvas (camera
// units), the scene's canvas an overlay (screen pixels): copying the button's world position across puts the
// coin a hundred screens away; converting through the UI space puts it on the button.
TEST_F(CanvasTest, ACoinMovedOntoASceneButtonShowsOnTheButton) {
    // The screen has the size of the overlay's reference resolution, 720 by 1280, so the centre of
    // the screen is pixel (360, 640).
    eng::Screen::setSize(720, 1280);
    eng::GameObject* scene = world.createObject("Canvas");
    scene->transform().makeRect();
    scene->addComponent<eng::CanvasScaler>()->uiScaleMode = eng::ScaleMode::ScaleWithScreenSize;
    // Laid out by hand because the test steps no frame; the button's position is read further
    // down.
    scene->addComponent<eng::Canvas>()->layout();
    eng::GameObject* button = world.createObject("Play", scene);
    button->transform().makeRect();
    button->transform().setSizeDelta({200, 80});

    eng::Transform& overlay = VoskarSDK_CanvasDontDestory::GetInstance().GetCanvas();
    eng::GameObject* coin = world.createObject("coin", &overlay.gameObject());
    coin->transform().makeRect();

    // The button's pixel position (360, 640) is taken here as camera units. The camera shows 2 *
    // 6.4 = 12.8 units over 1280 pixels, 100 pixels a unit, so x lands at 360 + 360 * 100 = 36360
    // and y at 640 + 640 * 100 = 64640.
    coin->transform().setPosition(button->transform().position());
    eng::Vec2 copied = eng::UiSpace::screenPosition(*coin);
    EXPECT_NEAR(copied.x, 36360, 0.5f) << "the fault a copied position makes";
    EXPECT_NEAR(copied.y, 64640, 0.5f);

    eng::GameObject* placed = world.createObject("coin", &overlay.gameObject());
    placed->transform().makeRect();
    eng::UiSpace::moveOnto(*placed, *button);
    eng::Vec2 shown = eng::UiSpace::screenPosition(*placed);
    EXPECT_NEAR(shown.x, 360, 0.01f);
    EXPECT_NEAR(shown.y, 640, 0.01f);
    EXPECT_NEAR(placed->transform().position().z, overlay.position().z, 1e-4f)
        << "still on the overlay's plane";
}

}  // namespace
