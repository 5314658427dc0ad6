/*
 * Plays one coin flight between two buttons on a camera-rendered canvas and checks where the coins
 * end up. The host comes from the real prefab and is found through its static lookup, as a scene
 * would use it. Start and target are laid out first, the world is then stepped until the flight is
 * over, and the landing points are compared in screen pixels.
 */
#include "hub/q5_block_coin_anima.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_runtime.h"
#include "engine/ui/ui_space.h"
#include "hub/hub_registry.h"

namespace {

// The parent keeps the object in its hierarchy; the returned pointer is only borrowed.
eng::GameObject* rectChild(eng::World& world, eng::GameObject& parent, const char* name, eng::Vec2 pos) {
    eng::GameObject* object = world.createObject(name, &parent);
    object->transform().makeRect();
    object->transform().setSizeDelta({80, 80});
    object->transform().setAnchoredPosition(pos);
    return object;
}

// The flight host is an overlay canvas; a scene that shows its buttons through a camera has other world
// units. The coins must still land where the target shows.
TEST(CoinFlightHost, CoinsFromACameraCanvasLandOnTheTargetOnScreen) {
    eng::Screen::setSize(720, 1280);
    eng::World world(TEST_SOURCE_DIR "/resources");
    eng::UiRuntime ui(world);
    registerHubComponents();
    eng::installTweens(world);

    eng::GameObject* eye = world.createObject("Main");
    eye->transform().setPosition({0, 0, -10});
    eng::Camera* camera = eye->addComponent<eng::Camera>();
    // Taken as half the view height, 6.4 makes 12.8 units span the 1280-pixel screen, so one unit
    // is about 100 pixels here.
    camera->orthographicSize = 6.4f;
    eng::GameObject* scene = world.createObject("Canvas");
    scene->transform().makeRect();
    scene->addComponent<eng::CanvasScaler>()->uiScaleMode = eng::ScaleMode::ScaleWithScreenSize;
    auto* canvas = scene->addComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera->handleAs<eng::Camera>();
    canvas->layout();
    eng::GameObject* from = rectChild(world, *scene, "Award", {-200, 300});
    eng::GameObject* to = rectChild(world, *scene, "CoinIcon", {250, -400});

    ASSERT_NE(world.instantiate("Q5_BLOCK/prefab/other/coinAnima"), nullptr);
    world.step(1 / 60.f);
    Q5_BLOCK_CoinAnima* host = Q5_BLOCK_CoinAnima::find();
    ASSERT_NE(host, nullptr);
    int finished = 0;
    host->playAnimaCall(*from, *to, {}, [&](float) { ++finished; });
    // Four simulated seconds; the finish callback must have run exactly once by then.
    for (int i = 0; i < 240; ++i) world.step(1 / 60.f);

    EXPECT_EQ(finished, 1);
    // Local or world positions of the two canvases cannot be compared directly, so both sides are
    // converted to screen pixels.
    eng::Vec2 target = eng::UiSpace::screenPosition(*to);
    // An empty pool would let the loop below pass without checking a coin.
    ASSERT_FALSE(host->pool.empty());
    for (auto& coin : host->pool) {
        ASSERT_TRUE(coin);
        eng::Vec2 landed = eng::UiSpace::screenPosition(*coin);
        EXPECT_NEAR(landed.x, target.x, 1) << coin->name();
        EXPECT_NEAR(landed.y, target.y, 1) << coin->name();
    }
}

}  // namespace
