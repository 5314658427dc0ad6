// Scene changes inside the module behind its curtain: the change waits for both the closed curtain and the
// background load, and the curtain opens only once the entered scene has marked its load finished, also
// when that mark comes after the hold has ended.
#include "tilematch/shell/curtain.h"

#include <gtest/gtest.h>

#include <string>

#include "../../framework/framework_fixture.h"
#include "engine/anim/anim_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_runtime.h"
#include "tilematch/shell/zapi_func.h"
#include "tilematch/tilematch_scene.h"

namespace {

// A scene that marks its load finished `delay` seconds after it starts.
class LateMark : public eng::Component {
  public:
    float delay = 0;

  protected:
    void update() override {
        if (marked_) return;
        waited_ += world().time().deltaTime;
        if (waited_ + 1e-4f < delay) return;
        marked_ = true;
        ZaPi_Func::closeCutrain();
    }

  private:
    float waited_ = 0;
    bool marked_ = false;
};

class TileCurtain : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        world.resources().setRoot(std::string(TEST_SOURCE_DIR) + "/resources");
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        eng::registerAnimComponents();
        eng::registerUiComponents();
        registerTileMatchScenes(world);
        for (const char* name : {"ZaPi_Home", "Q5_BLOCK_Home"}) world.registerScene(name, [](eng::World&) {});
        world.registerScene("ZaPi_Map", [this](eng::World& w) {
            w.createObject("map_root")->addComponent<LateMark>()->delay = markDelay_;
        });
    }
    void TearDown() override {
        if (auto* curtain = ZaPi_Curtain::instance.get()) world.destroyImmediate(&curtain->gameObject());
        FrameworkTest::TearDown();
    }
    // Seconds until the scene is "ZaPi_Map" and until the curtain has opened again.
    std::pair<float, float> jump() {
        world.loadScene("ZaPi_Home");
        world.step(1 / 60.f);
        ZaPi_Func::JumpScene("ZaPi_Map", true);
        float changed = -1, opened = -1;
        const float dt = 1 / 60.f;
        for (int frame = 1; frame <= 600 && opened < 0; ++frame) {
            world.step(dt);
            if (changed < 0 && world.activeSceneName() == "ZaPi_Map") changed = frame * dt;
            auto* curtain = ZaPi_Curtain::instance.get();
            if (changed >= 0 && curtain && !curtain->running()) opened = frame * dt;
        }
        return {changed, opened};
    }
    float markDelay_ = 0;
};

TEST_F(TileCurtain, TheSceneChangesWhenTheCurtainHasClosedAndOpensAfterTheEnteredSceneIsLoaded) {
    struct Case {
        const char* name;
        float markDelay;
        float openedAfterMark;  // the curtain opens within a hold and an opening after the mark
    };
    // The curtain closes in 0.45 s, holds 0.3 s at a time and opens in 0.45 s.
    for (const Case& c :
         {Case{"marked at once", 0, 0.3f + 0.45f}, Case{"marked after three holds", 1.0f, 0.3f + 0.45f}}) {
        markDelay_ = c.markDelay;
        auto [changed, opened] = jump();
        // The background load reports within a frame; the close animation decides.
        EXPECT_NEAR(changed, 0.45f, 0.05f) << c.name;
        ASSERT_GT(opened, 0) << c.name << ": the curtain never opened";
        EXPECT_GE(opened, changed + c.markDelay + 0.45f - 0.02f) << c.name;
        EXPECT_LE(opened, changed + c.markDelay + c.openedAfterMark + 0.05f) << c.name;
    }
}

TEST_F(TileCurtain, AJumpToASceneThisBuildLacksGoesToTheModuleHome) {
    ZaPi_Func::JumpScene("ZaPi_Nowhere", false);
    world.step(1 / 60.f);
    EXPECT_EQ(world.activeSceneName(), "ZaPi_Home");
    EXPECT_TRUE(warned("ZaPi_Nowhere"));
}

}  // namespace
