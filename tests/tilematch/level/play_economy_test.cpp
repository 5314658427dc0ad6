/*
 * Runs the prop counts, the win panel, the buy panel and the reward popup on bare objects in a
 * test world, with no scene loaded. A test adds a component, sets the fields it needs, presses a
 * button by its name and reads the outcome from the coin balance and the stored preferences.
 * Payments are checked before any frame is stepped, because a panel may be destroyed before its
 * animation ends. Frames are stepped where a flight or a delay is the subject.
 */
#include <gtest/gtest.h>

#include "../../framework/framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/coin_data.h"
#include "tilematch/economy/buy_panel.h"
#include "tilematch/economy/get_prop_show.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/level/result_panels.h"

namespace {

using T = ZaPi_ENUM_PropType;

class TilePlayEconomy : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Set before a test touches the props, because their stored keys begin with this name.
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        VoskarSDK_CoinData::coin(0);
    }
    // Reads a key under the game's name, here "ZaPipropValue". The coin balance is stored without
    // that prefix, so tests read Key_Gold directly.
    std::string stored(const char* key) { return eng::preferences().getString(std::string("ZaPi") + key); }
    template <class P>
    P& panel() {
        // The reference holds only until the panel's object is destroyed.
        return *world.createObject("panel")->addComponent<P>();
    }
};

TEST_F(TilePlayEconomy, AFreshPlayerIsGivenOneOfEachPropOnceAndSpendsDownToZero) {
    ZaPi_PropData::Init();
    EXPECT_EQ(stored("propValue"), R"({"0":1,"1":1,"2":1})");
    int* changes = countEvent(ZaPi_PropData::ON_PROP_CHANGE);
    // HINT is the entry stored under "1": its count goes from 1 to 0, and a further -1 would take
    // it below zero.
    EXPECT_TRUE(ZaPi_PropData::ChangeProp(-1, T::HINT));
    EXPECT_EQ(*changes, 1);
    EXPECT_FALSE(ZaPi_PropData::ChangeProp(-1, T::HINT));  // refused: no event, nothing stored
    EXPECT_EQ(*changes, 1);
    ZaPi_PropData::Init();  // the next start gives nothing, although a count is 0
    EXPECT_EQ(stored("propValue"), R"({"0":1,"1":0,"2":1})");
}

TEST_F(TilePlayEconomy, EachWinButtonPaysOnceAndBeforeTheCoinsFly) {
    struct Case {
        const char* button;
        std::int64_t coins;
    };
    // 50.7 gold pays whole coins; the video doubles to five times, the way home pays once.
    for (const Case& c : {Case{"nextLevel", 50}, Case{"returnHome", 50}, Case{"double", 250}}) {
        VoskarSDK_CoinData::coin(0);
        auto& win = panel<ZaPi_succesPanel>();
        win.gold = 50.7f;
        win.buttonCallback(c.button);
        // The fraction is dropped before the factor is applied: 50.7 becomes 50 and then 250,
        // where 50.7 times five would give 253.
        EXPECT_EQ(VoskarSDK_CoinData::coin(), c.coins) << c.button;  // credited at the press
        EXPECT_EQ(eng::preferences().getString("Key_Gold"), std::to_string(c.coins)) << c.button;
        // One payment closes all three buttons, so a video press after the plain one adds nothing,
        // and a repeat of the same button doesn't either.
        for (const char* again : {"double", "nextLevel", "returnHome"}) win.buttonCallback(again);
        EXPECT_EQ(VoskarSDK_CoinData::coin(), c.coins) << c.button;
        world.destroy(&win.gameObject());
        stepFrames(1);
    }
}

TEST_F(TilePlayEconomy, APanelClosedRightAfterPayingKeepsThePayment) {
    auto& win = panel<ZaPi_succesPanel>();
    win.gold = 40;
    bool next = false;
    // 40 gold times 5 is credited inside this call, while the callback waits for a later frame and
    // is dropped with the panel.
    win.getAward(5, [&] { next = true; });
    world.destroy(&win.gameObject());
    stepFrames(10);
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 200);
    EXPECT_FALSE(next);  // the step after the payment belonged to the panel
}

TEST_F(TilePlayEconomy, AnEmptyPropIsBoughtWithCoinsOrRefusedWhenTheyAreShort) {
    struct Case {
        std::int64_t coins;
        std::int64_t coinsAfter;
        int propsAfter;
    };
    // One prop costs 100 coins: exactly 100 is enough, 99 buys nothing and keeps the coins, and
    // 350 leaves 250 even after the second press.
    for (const Case& c : {Case{100, 0, 1}, Case{99, 99, 0}, Case{350, 250, 1}}) {
        // Wipes the prop count left by the case before, so each case starts with none; the balance
        // is set afterwards because the wipe would take its stored value too.
        eng::preferences().deleteAll();
        VoskarSDK_CoinData::coin(c.coins);
        auto& offer = panel<ZaPi_buyPanel>();
        offer.Init(T::REFRESH);
        offer.buttonCallback("buy");
        offer.buttonCallback("buy");  // the panel sells one
        EXPECT_EQ(VoskarSDK_CoinData::coin(), c.coinsAfter) << c.coins;
        EXPECT_EQ(eng::preferences().getString("Key_Gold"), std::to_string(c.coinsAfter)) << c.coins;
        EXPECT_EQ(ZaPi_PropData::getCurrentPropNum(T::REFRESH), c.propsAfter) << c.coins;
        world.destroy(&offer.gameObject());
        stepFrames(1);
    }
}

// A prop reward's picture flies from its entry to its button and goes; a reward without a button (gold, or
// a prop whose button is not in the scene) sends nothing.
TEST_F(TilePlayEconomy, PropRewardsFlyToTheirButtonsAndLandBesideThePopup) {
    eng::GameObject* canvas = world.createObject("Canvas");
    eng::GameObject* hintButton = world.createObject("btn_hint", canvas);
    hintButton->transform().setPosition({-200, -500, 0});
    // Award 2 alone has a button to fly to. Award 3 stands for a prop without one and award 4 for
    // gold, so three rewards must produce a single flight.
    ZaPi_GetPropShow::propTarget = [hintButton](int awardId) { return awardId == 2 ? hintButton : nullptr; };
    eng::GameObject* popup = world.createObject("getPropShow", canvas);
    auto* show = popup->addComponent<ZaPi_GetPropShow>();
    eng::GameObject* itemPa = world.createObject("itemPa", popup);
    eng::GameObject* entry = world.createObject("item", popup);
    entry->addComponent<ZaPi_GetPropItem>();
    // The entry serves as the pattern for the popup's rows and is kept inactive so that it does
    // not show as a row itself.
    entry->setActive(false);
    show->itemPa = itemPa->handle();
    show->getPropItemPre = entry->handle();
    show->SetData({{2, 1}, {4, 50}, {3, 1}});
    auto fliers = [canvas] {
        std::vector<eng::GameObject*> found;
        for (size_t i = 0; i < canvas->transform().childCount(); ++i) {
            eng::GameObject& child = canvas->transform().child(i)->gameObject();
            if (child.name() == "flyProp") found.push_back(&child);
        }
        return found;
    };
    // At 60 frames a second this is still short of the popup's 1 s delay; the 12 frames further
    // down make 62 and pass it.
    stepFrames(50);
    EXPECT_TRUE(fliers().empty()) << "a flight left before the popup was shown";
    stepFrames(12);  // shown after 1 s
    auto flying = fliers();
    ASSERT_EQ(flying.size(), 1u);
    // A handle is kept instead of a pointer because the picture is destroyed on landing, and the
    // handle then yields null.
    const eng::ObjectHandle flier = flying.front()->handle();
    stepFrames(15);
    ASSERT_TRUE(flier.get());
    const eng::Vec3 at = flier.get()->transform().position();
    // Under way: below the popup's entries (shown at 384) and not yet at the button.
    EXPECT_LT(at.y, 300);
    EXPECT_GT(at.y, -500);
    EXPECT_LT(at.x, 0) << "the picture does not head for the button";
    stepFrames(30);
    EXPECT_FALSE(flier.get()) << "the picture did not go when it landed";
    // The hook is static and holds a pointer to this test's button, so it must not outlive the
    // test.
    ZaPi_GetPropShow::propTarget = nullptr;
}

}  // namespace
