/*
 * Checks that UiSpace converts positions between overlay canvases, camera canvases and world
 * objects by way of the screen. The fixture places one object in each space, and the tests compare
 * their screen points, move them onto one another and convert points into local coordinates. Every
 * test runs once per screen size, so expected pixels are computed from Screen rather than written
 * as constants.
 */
#include "engine/ui/ui_space.h"

#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

// Three spaces on one screen: a scene overlay canvas (screen pixels), a camera canvas seen through its own
// camera, and world objects seen through the main camera, which sits off the origin at another size.
class UiSpaceTest : public ::testing::TestWithParam<Vec2> {
  protected:
    void SetUp() override {
        // Set before the canvases are created, so that they are built for the size under test.
        Screen::setSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        overlay = test::makeCanvas(world, "Scene");
        button =
            test::makeImage(overlay->gameObject(), "Button", {100, -200}, {120, 60})->gameObject().handle();

        GameObject* mainCamera = world.createObject("Main");
        mainCamera->setTag("MainCamera");
        Camera* main = mainCamera->addComponent<Camera>();
        main->orthographicSize = 5;
        mainCamera->transform().setPosition({50, 20, -10});
        sprite = world.createObject("Sprite")->handle();
        // Lies (2, -1.5) from the main camera, a small offset that only comes out right if the
        // camera's own position is subtracted.
        sprite->transform().setPosition({52, 18.5f, 0});

        GameObject* overlayCamera = world.createObject("OverlayCamera");
        Camera* own = overlayCamera->addComponent<Camera>();
        own->orthographicSize = 6.4f;
        own->depth = 5;
        // This camera sees only layer 5, so the canvas and the coin below are both put on that
        // layer.
        own->cullingMask = 1 << 5;
        overlayCamera->transform().setPosition({0, 0, -10});
        Canvas* cameraCanvas = test::makeCanvas(world, "Overlay", 9);
        cameraCanvas->renderMode = RenderMode::ScreenSpaceCamera;
        cameraCanvas->worldCamera = own->handleAs<Camera>();
        cameraCanvas->gameObject().setLayer(5);
        // The fixture never steps the world, so the canvas is laid out by hand after its mode and
        // camera have changed.
        cameraCanvas->layout();
        flying = world.createObject("Coin", &cameraCanvas->gameObject())->handle();
        flying->setLayer(5);
    }
    // The screen size is static and outlives the fixture; restoring it keeps the 1080 run from
    // leaking into later tests.
    void TearDown() override { Screen::setSize(720, 1280); }

    World world;
    Canvas* overlay = nullptr;
    Handle<GameObject> button, sprite, flying;
};

TEST_P(UiSpaceTest, AnOverlayObjectIsWhereItsWorldPositionSaysInPixels) {
    float k = Screen::referenceScale();
    Vec2 at = UiSpace::screenPosition(*button);
    // On the 720 screen k is 1 and the button is at (460, 440); on the 1080 screen k is 1.5, which
    // gives (690, 660).
    EXPECT_NEAR(at.x, Screen::width() / 2.0f + 100 * k, 0.01f);
    EXPECT_NEAR(at.y, Screen::height() / 2.0f - 200 * k, 0.01f);
    EXPECT_FLOAT_EQ(UiSpace::pixelsPerWorldUnit(*button), 1);
}

TEST_P(UiSpaceTest, AWorldObjectIsSeenThroughTheMainCamera) {
    // An orthographic size of 5 is half the visible height, so ten units fill the screen: 128
    // pixels each at height 1280, which puts the sprite at (616, 448).
    float ppu = Screen::height() / 10.0f;
    Vec2 at = UiSpace::screenPosition(*sprite);
    EXPECT_NEAR(at.x, Screen::width() / 2.0f + 2 * ppu, 0.05f);
    EXPECT_NEAR(at.y, Screen::height() / 2.0f - 1.5f * ppu, 0.05f);
}

TEST_P(UiSpaceTest, MovingOntoAnotherSpaceKeepsTheScreenPoint) {
    std::vector<std::pair<Handle<GameObject>, Handle<GameObject>>> moves = {
        {flying, button}, {flying, sprite}, {sprite, button}, {button, sprite}, {button, flying}};
    // The moves share one scene, so each starts from the positions the previous one left.
    for (auto& [object, target] : moves) {
        SCOPED_TRACE(object->name() + " onto " + target->name());
        Vec3 before = object->transform().position();
        UiSpace::moveOnto(*object, *target);
        Vec2 shown = UiSpace::screenPosition(*object), wanted = UiSpace::screenPosition(*target);
        EXPECT_NEAR(shown.x, wanted.x, 0.05f);
        EXPECT_NEAR(shown.y, wanted.y, 0.05f);
        EXPECT_FLOAT_EQ(object->transform().position().z, before.z) << "the object keeps its depth";
    }
}

TEST_P(UiSpaceTest, ScreenPointsReachTheLocalSpaceOfARect) {
    Vec2 centre = UiSpace::screenPosition(*button);
    float k = Screen::referenceScale();
    Vec2 local;
    ASSERT_TRUE(UiSpace::screenToLocal(*button, centre + Vec2{30 * k, 15 * k}, local));
    EXPECT_NEAR(local.x, 30, 0.01f);
    EXPECT_NEAR(local.y, 15, 0.01f);
    // A zero scale flattens the rect to a point and cannot be inverted, so the conversion has to
    // report failure. This comes last because the button is of no further use for conversions.
    button->transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(UiSpace::screenToLocal(*button, centre, local));
}

TEST_P(UiSpaceTest, TransferLandsOnTheTargetCanvasPlane) {
    // positionOf returns a point on the target's plane, whereas moveOnto keeps the moved object's
    // own z.
    Vec3 onOverlay = UiSpace::positionOf(*button, *flying);
    EXPECT_NEAR(onOverlay.z, 90, 1e-3f) << "camera z -10 plus plane distance 100";
    // On both 9:16 screens the overlay camera shows 12.8 units over the height, so the button's 100
    // reference units right of the centre are one camera unit.
    EXPECT_NEAR(onOverlay.x, 1, 1e-3f);
    EXPECT_NEAR(onOverlay.y, -2, 1e-3f);
}

// The width serves as the test name suffix, so each size added here needs a different width.
INSTANTIATE_TEST_SUITE_P(Screens, UiSpaceTest, ::testing::Values(Vec2{720, 1280}, Vec2{1080, 1920}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
}  // namespace eng
