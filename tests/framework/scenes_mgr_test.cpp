/*
 * Switches to a registered scene directly, through a held background load and through an unheld
 * one, and checks the order of callback, build and activation. The scene's builder sets built_,
 * which marks the moment the new scene really comes into being.
 */
#include "framework/scenes_mgr.h"

#include <gtest/gtest.h>

#include <string>

#include "framework_fixture.h"

namespace {

class ScenesMgrTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        world.registerScene("Home", [this](eng::World& w) {
            built_ = true;
            w.createObject("home_root");
        });
    }
    bool built_ = false;
};

TEST_F(ScenesMgrTest, LoadSceneCallsBackBeforeTheNewSceneIsBuilt) {
    std::string activeDuringCallback = "unset";
    VoskarSDK_ScenesMgr::GetInstance().LoadScene("Home", [&] {
        activeDuringCallback = world.activeSceneName();
        EXPECT_FALSE(built_);
    });
    EXPECT_NE(activeDuringCallback, "Home");
    world.step(1 / 60.f);
    EXPECT_EQ(world.activeSceneName(), "Home");
}

TEST_F(ScenesMgrTest, HeldBackgroundLoadWaitsForPermission) {
    int progressEvents = 0;
    VoskarSDK_EventCenter::GetInstance().AddEventListener<float>(
        "progressUpdate", VoskarSDK_Action<float>([&](float) { ++progressEvents; }));
    eng::SceneLoad handle;
    bool called = false;
    ScenesMgr::GetInstance().LoadSceneAsyn(
        "Home",
        [&](eng::SceneLoad load) {
            // The handle is kept outside the callback, because permission is given only later in
            // the test.
            handle = load;
            called = true;
        },
        true);
    EXPECT_EQ(progressEvents, 1);  // raised once, before the wait
    EXPECT_FALSE(called);
    world.step(1 / 60.f);
    ASSERT_TRUE(called);
    stepFrames(20);
    // However many frames pass, a held load stops at 0.9 at most and the builder does not run.
    EXPECT_LE(handle.progress(), 0.9f);
    EXPECT_FALSE(built_);
    // Permission only releases the load; the switch itself happens in the frames stepped next.
    handle.setAllowActivation(true);
    stepFrames(2);
    EXPECT_TRUE(built_);
    EXPECT_EQ(world.activeSceneName(), "Home");
    EXPECT_EQ(progressEvents, 1);
}

TEST_F(ScenesMgrTest, UnheldBackgroundLoadSwitchesByItself) {
    // Without the third argument the load is not held, so nobody has to allow the activation.
    VoskarSDK_ScenesMgr::GetInstance().LoadSceneAsyn("Home", [](eng::SceneLoad) {});
    stepFrames(10);
    EXPECT_EQ(world.activeSceneName(), "Home");
}

}  // namespace
