#include <gtest/gtest.h>

#include "../../framework/framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "tilematch/board/box_manager.h"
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

TEST_F(TilePlayHud, APropButtonTakesNoPressWhileItsCountDownRuns) {
    eng::GameObject* overlay = world.createObject("btnShader");
    overlay->transform().setParent(&hint->transform(), false);
    auto* shader = overlay->addComponent<ZaPi_btnShader>();
    button->btnShader = shader->handleAs<ZaPi_btnShader>();
    button->setLockState(true);
    shader->ShowTimeDown();
    stepFrames(60);
    button->OnClick();
    EXPECT_TRUE(hud->takePress()) << "the press under the count-down took the press lock";
    stepFrames(4 * 60 + 10);  // the count-down's 5 s are over
    EXPECT_FALSE(shader->counting());
    button->OnClick();
    EXPECT_FALSE(hud->takePress()) << "the press after the count-down was refused";
}

TEST_F(TilePlayHud, TheCollectionBarLeavesWithTheHudAndComesBackToItsPlace) {
    eng::GameObject* barObject = world.createObject("BoxManager");
    barObject->addComponent<ZaPi_BoxManager>();
    barObject->transform().setAnchoredPosition({0, -396});
    stepFrames(1);
    hud->moveAllBtnOut({});
    EXPECT_LT(barObject->transform().anchoredPosition().y, -1280) << "still in sight";
    hud->setUpDownPosOut();
    EXPECT_LT(barObject->transform().anchoredPosition().y, -1280) << "a level start does not move it";
    hud->doAction({});
    EXPECT_FLOAT_EQ(barObject->transform().anchoredPosition().y, -396);
    hud->moveAllBtnOut({});
    hud->doAction({});
    EXPECT_FLOAT_EQ(barObject->transform().anchoredPosition().y, -396) << "a second round drifted";
}

TEST_F(TilePlayHud, TheBackdropTakesAThemeBackgroundOrAPicture) {
    eng::GameObject* canvas = world.createObject("Canvas");
    eng::GameObject* bg = world.createObject("bg");
    bg->transform().setParent(&canvas->transform(), false);
    auto* image = bg->addComponent<eng::UiImage>();
    EXPECT_FALSE(hud->changeBgByRes("bg_2")) << "a HUD outside the canvas found a backdrop";
    hud->transform().setParent(&canvas->transform(), false);
    hud->changeBg("3");
    EXPECT_EQ(image->sprite, "bg_3");
    EXPECT_TRUE(hud->changeBgByRes("endTheme_1"));
    EXPECT_EQ(image->sprite, "endTheme_1");
    EXPECT_FALSE(hud->changeBgByRes(""));
    EXPECT_EQ(image->sprite, "endTheme_1");
}

}  // namespace
