// A scene's background follows the chosen theme: it shows the module's current background picture, takes
// the chosen theme's when none is set yet, and changes when a theme change is announced.
#include <gtest/gtest.h>

#include "../../framework/framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "framework/event_center.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/skin_data.h"
#include "tilematch/themes/theme_right.h"

namespace {

class TileThemeBackground : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        eng::installTweens(world);
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        ZaPi_GlobeVal::currentBgSpr.clear();
        ZaPi_SkinData::Init();
    }
    void TearDown() override {
        ZaPi_GlobeVal::currentBgSpr.clear();
        FrameworkTest::TearDown();
    }
    eng::UiImage& background() {
        eng::GameObject* bg = world.createObject("bg");
        auto* image = bg->addComponent<eng::UiImage>();
        bg->addComponent<ZaPi_bg>();
        stepFrames(1);
        return *image;
    }
};

TEST_F(TileThemeBackground, ShowsTheChosenThemesPictureAndFollowsAChange) {
    ZaPi_SkinData::unlockByVideo(6);
    eng::UiImage& image = background();
    EXPECT_EQ(image.sprite, "bg_7");
    EXPECT_EQ(ZaPi_GlobeVal::currentBgSpr, "bg_7");

    ZaPi_GlobeVal::currentBgSpr = "bg_2";
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ZaPi_SkinData::ON_USE_BGSKIN);
    EXPECT_EQ(image.sprite, "bg_2");
}

TEST_F(TileThemeBackground, APressSlidesAnOpenSidePanelOutOnlyWhenNoSlideRuns) {
    ZaPi_bg* bg = nullptr;
    {
        background();
        bg = world.find("bg")->getComponent<ZaPi_bg>();
    }
    struct Case {
        bool shown, canChange, slides;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        auto* panel = world.createObject("ThemeRight")->addComponent<ZaPi_ThemeRight>();
        ASSERT_EQ(ZaPi_ThemeRight::instance.get(), panel);
        panel->ZaPi_isShow = c.shown;
        panel->ZaPi_canChange = c.canChange;
        bg->onPress();
        // A slide under way holds the panel: no other slide starts until it ends.
        EXPECT_EQ(!panel->ZaPi_canChange, c.slides || !c.canChange) << c.shown << c.canChange;
        EXPECT_EQ(panel->ZaPi_isShow, c.shown) << "the panel leaves only once its slide begins";
        world.destroy(&panel->gameObject());
        stepFrames(1);
    }
}

}  // namespace
