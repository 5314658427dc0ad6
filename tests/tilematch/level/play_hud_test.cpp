#include <gtest/gtest.h>

#include "../../framework/framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/level/game_ui_manager.h"
#include "tilematch/level/operate_button.h"

namespace {

using T = ZaPi_ENUM_PropType;

// A HUD with one prop button, built by hand; no board or bar is in the scene.
class TilePlayHud : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        ZaPi_PropData::Init();
        eng::GameObject* root = world.createObject("GameUI");
        hud = root->addComponent<ZaPi_GameUIManager>();
        eng::GameObject* down = world.createObject("down");
        down->transform().setParent(&root->transform(), false);
        hint = world.createObject("btn_hint");
        hint->transform().setParent(&down->transform(), false);
        button = hint->addComponent<ZaPi_OperateButton>();
        button->propType = T::HINT;
        stepFrames(2);
    }
    ZaPi_GameUIManager* hud = nullptr;
    eng::GameObject* hint = nullptr;
    ZaPi_OperateButton* button = nullptr;
};

TEST_F(TilePlayHud, APressInsideTheLastOnesSecondIsIgnored) {
    EXPECT_TRUE(hud->takePress());
    stepFrames(50);
    EXPECT_FALSE(hud->takePress());
    stepFrames(12);  // 62 frames: past the second
    EXPECT_TRUE(hud->takePress());
}

TEST_F(TilePlayHud, AHintWithNothingToFetchUsesNoProp) {
    ASSERT_EQ(button->Num(), 1);
    button->OnClick();
    stepFrames(30);  // the press waits 0.3 s before it acts
    EXPECT_EQ(ZaPi_PropData::getCurrentPropNum(T::HINT), 1);
    EXPECT_EQ(button->Num(), 1);
}

TEST_F(TilePlayHud, TheBadgeFollowsTheStoredCount) {
    ZaPi_PropData::ChangeProp(2, T::HINT);
    EXPECT_EQ(button->Num(), 3);
    ZaPi_PropData::ChangeProp(-3, T::HINT);
    EXPECT_EQ(button->Num(), 0);
}

}  // namespace
