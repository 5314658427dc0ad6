// The extra modes' screen pieces, which no scene of the module loads: each builds from its template name,
// and the timed mode's screen builds from its template with every part bound, draws its time bar from the
// seconds left, caps added time and keeps its best score.
#include "tilematch/modes/extra_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>

#include "../../framework/framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "framework/storage_mgr.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/tilematch_scene.h"

namespace {

// Gives each test the real resources and the registered UI and module components, because the
// screen is built from its template on disk and not by hand.
class TileExtraModeScreens : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        world.resources().setRoot(std::string(TEST_SOURCE_DIR) + "/resources");
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        eng::registerUiComponents();
        registerTileMatchScenes(world);
    }
    // Steps one frame after creating the screen, so that its start-up work has run before a test
    // looks at it. Returns null if the template cannot be built, which callers must assert on
    // first. Anything the screen reads from storage at start has to be stored before this call.
    ZaPi_ConsumerUIManager* buildScreen() {
        eng::GameObject* screen = world.instantiate("ZaPi/prefab/modes/consumeUI");
        stepFrames(1);
        return screen ? screen->getComponent<ZaPi_ConsumerUIManager>() : nullptr;
    }
};

TEST_F(TileExtraModeScreens, EveryStubBuildsFromItsName) {
    for (const char* type : {"ZaPi_ConsumeCubeManager", "ZaPi_battleCubeManager", "ZaPi_battlePersonalInfo",
                             "ZaPi_consumeCubeItem", "ZaPi_battleCubeItem"}) {
        eng::GameObject* made =
            world.instantiate(nlohmann::json{{"name", type}, {"components", {{{"type", type}}}}});
        ASSERT_NE(made, nullptr) << type;
        ASSERT_EQ(made->components().size(), 1u) << type;
        const eng::Component& stub = *made->components().front();
        // The typeid of a reference to a polymorphic object gives its dynamic type, so this looks
        // up the class that was really built and compares its registered name with the requested
        // one.
        const eng::ComponentType* built =
            eng::ComponentRegistry::instance().find(std::type_index(typeid(stub)));
        ASSERT_NE(built, nullptr) << type;
        EXPECT_EQ(built->name, type);
    }
    stepFrames(1);
    EXPECT_TRUE(ZaPi_ConsumeCubeManager::instance.get());
    EXPECT_TRUE(ZaPi_battleCubeManager::instance.get());
}

TEST_F(TileExtraModeScreens, TheTimedScreenBuildsWithEveryPartAndDrawsItsTimeBar) {
    // Stored before the screen is built: the score text and the starting record of 12 are expected
    // straight after the build.
    VoskarSDK_StorageMgr::GetInstance().SetString(ZaPi_ConsumerUIManager::kRecordKey, "12", true);
    auto* screen = buildScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ZaPi_ConsumerUIManager::instance.get(), screen);
    // The list holds addresses, so the loop looks at the screen's own members and not at copies.
    for (const auto* part :
         {&screen->btn_hint, &screen->up, &screen->down, &screen->slider_time, &screen->sliderEffect,
          &screen->pig_value, &screen->starDragPa, &screen->consumeNumTitle, &screen->des_newRecorder})
        EXPECT_TRUE(part->get());
    ASSERT_TRUE(screen->curScoreDes.get() && screen->curScore.get());
    EXPECT_EQ(screen->curScore->text, "12");
    EXPECT_EQ(screen->initHeightesRecorder, 12);
    EXPECT_FLOAT_EQ(screen->addTimeValue, 10);

    // A full bar is 60 seconds and 356 wide, so 30 seconds gives 356 * 30 / 60 = 178. At that
    // halfway point the effect sits at local x 0.
    screen->setCurrentTime(30);
    EXPECT_FLOAT_EQ(screen->slider_time->transform().size().x, 178);
    EXPECT_FLOAT_EQ(screen->sliderEffect->transform().localPosition().x, 0);
    // Adding the 10 seconds of addTimeValue to 55 would give 65; the cap at 60 also keeps the bar
    // from growing past 356.
    screen->setCurrentTime(55);
    screen->addTime();
    EXPECT_FLOAT_EQ(screen->currentTime(), 60) << "capped at a full bar";
    EXPECT_TRUE(screen->isTimeDown);
    EXPECT_FLOAT_EQ(screen->slider_time->transform().size().x, 356);
}

TEST_F(TileExtraModeScreens, TheBestScoreAndThePropCountsAreStored) {
    // Text that is not a number must neither stop the screen from building nor survive as a score.
    VoskarSDK_StorageMgr::GetInstance().SetString(ZaPi_ConsumerUIManager::kRecordKey, "lots", true);
    auto* screen = buildScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->consumeHeightesRecorder(), 0) << "a damaged record reads as 0";
    screen->setConsumeHeightesRecorder(41);
    EXPECT_EQ(screen->consumeHeightesRecorder(), 41);
    // The keys are prop types written as text: "1" is read back as HINT and "5" as CONSUMETIME.
    // The key "x" is no number and must not keep the others from being stored; a type without a
    // stored count, such as "7", reads as 0.
    screen->setPropInfo({{"1", 3}, {"5", 2}, {"x", 9}});
    EXPECT_EQ(ZaPi_PropData::getCurrentPropNum(ZaPi_ENUM_PropType::HINT), 3);
    EXPECT_EQ(ZaPi_PropData::getCurrentPropNum(ZaPi_ENUM_PropType::CONSUMETIME), 2);
    EXPECT_EQ(screen->getPropInfoNum("1"), 3);
    EXPECT_EQ(screen->getPropInfoNum("7"), 0);
}

TEST_F(TileExtraModeScreens, TheTitleFlipsToTheClearedCountAndTheBarsMoveOutAndBack) {
    auto* screen = buildScreen();
    ASSERT_NE(screen, nullptr);
    screen->changeShowDes();
    // The flip is checked in two stages. After 40 frames the title has switched but the turn is
    // still under way; after 70 it has ended, and the x scale must be back at 1 or the title would
    // stay squeezed.
    stepFrames(40);
    EXPECT_TRUE(screen->isTurnConsumeNumTitle);
    EXPECT_FALSE(screen->isTurnOver);
    stepFrames(30);
    EXPECT_TRUE(screen->isTurnOver);
    EXPECT_NEAR(screen->consumeNumTitle->transform().localScale().x, 1, 1e-4f);

    bool out = false;
    // The callback writes to a local by reference, so the frames that finish the move have to be
    // stepped inside this test. The upper bar leaves by +400 and the lower one by -400.
    screen->moveAllBtnOut([&out] { out = true; });
    stepFrames(40);
    EXPECT_TRUE(out);
    EXPECT_FLOAT_EQ(screen->up->transform().anchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(screen->down->transform().anchoredPosition().y, -400);
    bool back = false;
    // Starts from the moved-out positions left by the step above and brings the bars back to 0.
    // The finished count stands at 2 when the callback has run, with two bars moved.
    screen->doAction([&back] { back = true; });
    stepFrames(30);
    EXPECT_TRUE(back);
    EXPECT_EQ(screen->finishedNum, 2);
    EXPECT_FLOAT_EQ(screen->up->transform().anchoredPosition().y, 0);
}

}  // namespace
