/*
 * Checks that pointer events and raycasts reach objects with 2D colliders through a camera, and
 * that colliders follow the position, scale and rotation of their object. The fixture sets up the
 * camera, its raycaster and one block with an event recorder; the tests then point at screen
 * pixels that fall inside or outside that block.
 */
#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/physics_raycaster_2d.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

// The camera looks at the origin, so pixel (360, 640) is world (0, 0) and (460, 740) is (1, 1).
// The block reaches from 0.5 to 1.5 on both axes, which is 410 to 510 in x pixels.
class WorldPointers : public testing::Test {
  protected:
    WorldPointers() : ui(world) {
        GameObject* eye = world.createObject("Main Camera");
        eye->setTag("MainCamera");
        eye->transform().setPosition({0, 0, -10});
        camera = eye->addComponent<Camera>();
        // Half the visible height: 12.8 units over 1280 pixels.
        camera->orthographicSize = 6.4f;  // 100 px per unit on 720 x 1280
        caster = eye->addComponent<PhysicsRaycaster2D>();
        block = world.createObject("Block");
        block->setLayer(8);
        block->transform().setPosition({1, 1, 0});
        block->addComponent<BoxCollider2D>()->size = {1, 1};
        recorder = block->addComponent<test::PointerRecorder>();
    }

    World world;
    UiRuntime ui;
    Camera* camera = nullptr;
    PhysicsRaycaster2D* caster = nullptr;
    GameObject* block = nullptr;
    test::PointerRecorder* recorder = nullptr;
};

TEST_F(WorldPointers, EnterAndExitFollowThePointerOverTheCollider) {
    ui.input().pointerMove({100, 100});
    ui.input().pointerMove({460, 740});  // world (1, 1)
    ui.input().pointerMove({505, 740});  // still inside (1.45, 1)
    ui.input().pointerMove({520, 740});  // outside (1.6, 1)
    world.step(0.016f);
    // Four moves give two events: the first is outside, and the one from 460 to 505 stays on the
    // block.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(WorldPointers, DownUpAndClickReachWorldObjects) {
    ui.script().tapScreen({460, 740}, 1);
    world.step(0.016f);
    world.step(0.016f);
    EXPECT_TRUE(test::contains(recorder->events, "down"));
    EXPECT_TRUE(test::contains(recorder->events, "up"));
    EXPECT_TRUE(test::contains(recorder->events, "click"));
}

TEST_F(WorldPointers, LayerMasksFilterColliders) {
    struct Case {
        int cullingMask, eventMask;
        bool hits;
    };
    // A mask has one bit per layer and -1 sets them all. The block on layer 8 is hit if both masks
    // have bit 8: an event mask of 1 has just layer 0, and ~(1 << 8) takes layer 8 from the
    // camera.
    const Case cases[] = {{-1, -1, true}, {-1, 1 << 8, true}, {-1, 1, false}, {~(1 << 8), -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "culling " << c.cullingMask << " events " << c.eventMask);
        camera->cullingMask = c.cullingMask;
        caster->eventMask = c.eventMask;
        EXPECT_EQ(!raycastAll(world, {460, 740}).empty(), c.hits);
    }
}

TEST(Colliders, CircleAndBoxFollowTheirTransform) {
    World world;
    GameObject* ball = world.createObject("Ball");
    ball->transform().setPosition({2, 0, 0});
    // Doubles the radius of 0.5 to 1, so the circle covers x from 1 to 3.
    ball->transform().setLocalScale({2, 2, 1});
    auto* circle = ball->addComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    EXPECT_TRUE(circle->overlapPoint({2.9f, 0}));
    EXPECT_FALSE(circle->overlapPoint({3.1f, 0}));
    GameObject* plank = world.createObject("Plank");
    // The quarter turn makes the 4 x 1 box 1 wide and 4 high: y up to 2 is inside, x beyond 0.5 is
    // not.
    plank->transform().setLocalRotation(90);
    auto* box = plank->addComponent<BoxCollider2D>();
    box->size = {4, 1};
    EXPECT_TRUE(box->overlapPoint({0, 1.9f}));
    EXPECT_FALSE(box->overlapPoint({1.9f, 0}));
    // x = 2.5 lies in the circle and far outside the upright plank, so there is one possible
    // answer.
    EXPECT_EQ(physics2d::overlapPoint(world, {2.5f, 0}), circle);
}

}  // namespace
}  // namespace eng
