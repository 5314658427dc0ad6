// The basic-move finger guide of a fresh install, played in a headless program: level 1 of map 1 dims the
// board but for three lit tiles, a tap elsewhere reaches nothing, three passes of lit tiles clear three
// triples, and then the guide is gone for good with its flag stored.
#include <gtest/gtest.h>

#include <memory>

#include "app/program.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/ui_runtime.h"
#include "framework/common_init.h"
#include "framework/timer.h"
#include "tests/app/program_run.h"
#include "tests/support/temp_folder.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/level/game_ui_manager.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/level/operate_button.h"
#include "tilematch/screens/game_guide.h"

namespace {

class TileFingerGuide : public ::testing::Test {
  protected:
    TileFingerGuide() : data_("tile_finger_guide") {}
    void SetUp() override {
        VoskarSDKTimer::Reset();
        VoskarSDK_CommonInit::ResetProcessState();
    }
    void TearDown() override {
        program_.reset();
        VoskarSDK_CommonInit::ResetProcessState();
    }
    void start(const char* scene = "ZaPi_Loading") {
        app::ProgramOptions options;
        options.headless = true;
        options.scene = scene;
        options.dataDir = data_.path().string();
        options.lang = "en";
        options.seed = 11;
        program_ = std::make_unique<app::Program>(options);
        ASSERT_TRUE(program_->start());
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) program_->runFrame(frame_++);
    }
    bool stepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) steps(1);
        return done();
    }
    eng::InputScript& input() { return eng::UiRuntime::find(program_->world())->script(); }

    eng::test::TempFolder data_;
    std::unique_ptr<app::Program> program_;
    int frame_ = 1;
};

TEST_F(TileFingerGuide, ThreePassesOfLitTilesEndTheBasicMoveGuideForGood) {
    start();
    ASSERT_TRUE(stepUntil(
        [] { return ZaPi_GameGuideManager::instance && ZaPi_GameGuideManager::instance->litTarget(); }, 900));
    auto* guide = ZaPi_GameGuideManager::instance;
    EXPECT_EQ(guide->guideType, ZaPi_ENUM_GuideType::OPERATE);
    // A free tile that is not lit takes no tap while the board is dimmed.
    ZaPi_CubeItem* other = nullptr;
    for (ZaPi_CubeItem* tile : ZaPi_CubeManager::instance->boardTiles())
        if (&tile->gameObject() != guide->litTarget()) other = tile;
    ASSERT_NE(other, nullptr);
    input().tapObject(other->gameObject());
    steps(30);
    EXPECT_EQ(ZaPi_BoxManager::instance->liveCount(), 0);

    int taps = 0;
    while (ZaPi_GameGuideManager::instance && taps < 12) {
        eng::GameObject* lit = nullptr;
        ASSERT_TRUE(stepUntil(
            [&] {
                lit =
                    ZaPi_GameGuideManager::instance ? ZaPi_GameGuideManager::instance->litTarget() : nullptr;
                return lit != nullptr || !ZaPi_GameGuideManager::instance;
            },
            300));
        if (!lit) break;
        EXPECT_TRUE(input().tapObject(*lit));
        ++taps;
        steps(45);
    }
    steps(60);
    EXPECT_EQ(taps, 9);
    EXPECT_EQ(ZaPi_GameGuideManager::instance, nullptr);
    EXPECT_EQ(eng::preferences().getString("ZaPiguide_0"), "1");
    EXPECT_EQ(ZaPi_LevelManager::instance->ZaPiActurallyEliminateNum(), 3);
}

// Level 3 of map 1 after the first two guides: the hint's guide lights the HUD's hint button, which its
// guide unlocks, and a press on it is free and ends the guide for good.
TEST_F(TileFingerGuide, TheHintGuideLightsAndUnlocksTheHudsHintButton) {
    program_test::seedStore(data_.path(), {{"ZaPiFirstToGame", "1"},
                                           {"ZaPicurrentLevel", R"({"level":2,"mapID":1})"},
                                           {"ZaPiOpenInfo", R"({"1":true,"2":true,"3":true})"},
                                           {"ZaPiOpenMapInfo", R"({"1":true})"},
                                           {"ZaPiguide_0", "1"},
                                           {"ZaPiguide_1", "1"}});
    start("ZaPi_Game");
    ASSERT_TRUE(stepUntil(
        [] { return ZaPi_GameGuideManager::instance && ZaPi_GameGuideManager::instance->litTarget(); }, 900));
    auto* guide = ZaPi_GameGuideManager::instance;
    EXPECT_EQ(guide->guideType, ZaPi_ENUM_GuideType::HINT);
    auto* hud = ZaPi_GameUIManager::instance.get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->btn_hint.get());
    EXPECT_EQ(guide->litTarget(), &hud->btn_hint->gameObject()) << "the guide lit something else";
    const eng::GameObject* lock = hud->btn_hint->img_lock.get();
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->activeSelf()) << "the lit button stays locked";
    const int hints = ZaPi_PropData::getCurrentPropNum(ZaPi_ENUM_PropType::HINT);
    EXPECT_TRUE(input().tapObject(hud->btn_hint->gameObject()));
    ASSERT_TRUE(stepUntil([] { return ZaPi_GameGuideManager::instance == nullptr; }, 120));
    EXPECT_EQ(eng::preferences().getString("ZaPiguide_2"), "1");
    EXPECT_EQ(ZaPi_PropData::getCurrentPropNum(ZaPi_ENUM_PropType::HINT), hints)
        << "the guided hint was paid";
}

}  // namespace
