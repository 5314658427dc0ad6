// The bubble shooter's home scene driven as a player would: the level map's window of pages while it
// scrolls both ways and far along, the nodes' numbers and looks, the level panel, the star chest and the
// coin shop paying once, and the game's guides ending by the action they teach.
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "bubble/ball_item.h"
#include "bubble/bubble_module.h"
#include "bubble/game_manager.h"
#include "bubble/game_ui.h"
#include "bubble/guides.h"
#include "bubble/home_map.h"
#include "bubble/home_page.h"
#include "bubble/prop_button.h"
#include "bubble/prop_stock.h"
#include "bubble/rules/module_values.h"
#include "bubble/rules/stored_records.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_space.h"
#include "framework/coin_data.h"
#include "framework/global_value.h"
#include "framework/kit/tutorial_runner.h"
#include "framework/storage_mgr.h"
#include "framework/ui_manager.h"
#include "tests/app/hub_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using namespace bubble;

// Counts the object itself and, by recursion, its whole subtree, whether the objects are active or
// not: a leaf gives 1, a parent with two leaves gives 3. The tests compare this count before and
// after scrolling, so a page or node created and merely hidden would show up too.
int objectsUnder(const eng::GameObject& object) {
    int count = 1;
    for (size_t k = 0; k < object.transform().childCount(); ++k)
        count += objectsUnder(object.transform().child(k)->gameObject());
    return count;
}

// Runs the program on the bubble shooter's home scene. A test calls openHome first, which fills
// the store, builds the scene from it and sets map; the other helpers read through map or through
// the singletons. After a jump to another scene, map and node pointers taken earlier belong to the
// scene that was left, so openHome has to be called again before they are used.
class BubbleHome : public HubProgramTest {
  protected:
    // Both switches are static and outlive the program of one test. Tests turn them on and leave
    // them on, so they are cleared here; otherwise the next test would start with test videos or
    // the developer overlay enabled.
    void TearDown() override {
        VoskarSDK_GlobalValue::isTestVideo = false;
        VoskarSDK_GlobalValue::GameTestMode = false;
        HubProgramTest::TearDown();
    }
    // Opens the home scene on a store holding `values` (keys without the module's prefix).
    void openHome(const std::map<std::string, std::string>& values = {},
                  const std::map<std::string, int>& numbers = {}) {
        // The program is started by the first call in a test. Later calls, as in a loop over
        // cases, keep the running program and its store, so a key that is not passed again keeps
        // the value it had, and coins add up from case to case.
        if (!program_) {
            start(bubble_module::kHomeScene);
            steps(2);
        }
        // The values are written before the jump, because the home scene that start() opened was
        // built without them. Jumping to the home scene again rebuilds it from the store.
        auto& store = VoskarSDK_StorageMgr::GetInstance();
        for (const auto& [key, value] : values) store.SetString(key, value);
        for (const auto& [key, value] : numbers) store.SetInt(key, value);
        bubble_module::JumpScene(bubble_module::kHomeScene);
        // The jump can lead from the home scene to itself, so the scene's name alone does not tell
        // the new one from the old. The frames before the wait give the jump time to begin.
        steps(3);
        ASSERT_TRUE(stepUntilScene(bubble_module::kHomeScene));
        steps(3);
        // The scroll view of the scene just built replaces the one from an earlier call. ASSERT
        // macros need a function returning void, so the map is handed over through the field and
        // not as a result.
        map = Q5_07_MoTaVe_scrollViewBase::instance;
        ASSERT_NE(map, nullptr);
    }
    eng::GameObject& content() { return *map->content.get(); }
    // Drags the map by `distance` units (positive: towards later levels) a frame at a time.
    void scroll(float distance, float perFrame = 240) {
        // Later levels lie further up, so the content moves down: a positive distance lowers its
        // y. The distance is covered in whole steps of perFrame, which rounds it up: 2160 units
        // take 9 frames of 240, while 100 units would still move 240.
        const float sign = distance < 0 ? -1.0f : 1.0f;
        for (float done = 0; done < std::abs(distance); done += perFrame) {
            // The position is read anew on each pass, so a shift the map itself makes during the
            // frame is kept and not overwritten.
            eng::Vec2 at = content().transform().anchoredPosition();
            content().transform().setAnchoredPosition({at.x, at.y - sign * perFrame});
            steps(1);
        }
        steps(4);
    }
    // The pages the window's objects show, each checked against the levels its nodes show.
    std::set<int> pages() {
        // Page p must show levels p * 6 + 1 to p * 6 + 6: page 0 has 1 to 6, page 359 has 2155 to
        // 2160. The call carries out these checks itself, so calling it is already a test. Because
        // the result is a set, two objects showing the same page would make it smaller than the
        // window.
        std::set<int> shown;
        for (const auto& object : map->list().objects()) {
            auto* page = object->getComponent<Q5_07_MoTaVe_scrollViewItem>();
            // An inactive object may still carry the page it showed last, so it does not count as
            // part of the window.
            if (!page || !object->activeSelf()) continue;
            for (int slot = 0; slot < 6; ++slot) {
                auto* node = object->find("nodes/n" + std::to_string(slot));
                EXPECT_EQ(node->getComponent<Q5_07_MoTaVe_levelItem>()->curLV, page->page * 6 + slot + 1);
                EXPECT_EQ(node->find("lab_lv")->getComponent<eng::Text>()->text,
                          std::to_string(page->page * 6 + slot + 1));
            }
            shown.insert(page->page);
        }
        return shown;
    }
    // Looks through the active pages of the current window and gives null when the level is not
    // among them. The nodes are recycled, so a returned pointer stands for that level only until
    // the map moves again.
    Q5_07_MoTaVe_levelItem* nodeOf(int level) {
        for (const auto& object : map->list().objects())
            if (object->activeSelf())
                if (eng::GameObject* nodes = object->find("nodes"))
                    for (size_t k = 0; k < nodes->transform().childCount(); ++k) {
                        auto* item =
                            nodes->transform().child(k)->gameObject().getComponent<Q5_07_MoTaVe_levelItem>();
                        if (item && item->curLV == level) return item;
                    }
        return nullptr;
    }
    // Looks at the child's own active flag, not at its parents', and treats a child that does not
    // exist as not shown. A false therefore covers both a hidden mark and a missing one.
    bool shows(eng::GameObject& node, const std::string& path) {
        eng::GameObject* child = node.find(path);
        return child && child->activeSelf();
    }
    std::string stored(std::string_view key) {
        // The fallback text tells a key that was never stored from one stored as an empty string.
        return VoskarSDK_StorageMgr::GetInstance().GetString(key, "<none>");
    }
    // The shared balance as stored (without the module's prefix).
    std::string storedCoins() {
        return VoskarSDK_StorageMgr::GetInstance().GetString(VoskarSDK_GlobalValue::Key_Gold, "<none>",
                                                             false);
    }
    bool panelOpen(std::string_view name) { return VoskarSDK_UIManager::GetInstance().IsOpen(name); }

    Q5_07_MoTaVe_scrollViewBase* map = nullptr;
};

TEST_F(BubbleHome, TheMapsWindowRecyclesItsPagesBothWaysAndKeepsItsObjectCount) {
    openHome();
    EXPECT_EQ(pages(), (std::set<int>{0, 1, 2, 3})) << "a first start is built around level 1";
    const int before = objectsUnder(*find("Canvas"));
    const size_t children = content().transform().childCount();
    // A page is 720 units high and holds 6 levels, so 84 pages make 504 levels. The check for page
    // 80 or later leaves a few pages of slack for where the centre falls.
    scroll(84 * 720);  // about 500 levels up the map
    std::set<int> far = pages();
    EXPECT_EQ(far.size(), 4u);
    // One side comes from the scroll position and the other from what the page objects show. They
    // agree only if the objects were refilled as the content moved.
    EXPECT_TRUE(far.count(map->pageAtCentre())) << "the page in view is one of the window's";
    EXPECT_GE(map->pageAtCentre(), 80);
    EXPECT_EQ(objectsUnder(*find("Canvas")), before) << "no page or node piled up";
    // Six pages more than the way up, so the drag pushes against the lower end. The window must
    // stop at page 0 with its first four pages and not number pages below it.
    scroll(-90 * 720);  // back past the start
    EXPECT_EQ(pages(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(objectsUnder(*find("Canvas")), before);
    EXPECT_EQ(content().transform().childCount(), children);
}

TEST_F(BubbleHome, NodesShowTheirNumbersAtLevelOneAtTheLastAuthoredLevelAndFarPastIt) {
    openHome();
    // The page is (level - 1) / 6 in whole numbers: 2160 gives 2159 / 6 = 359 and 2161 gives 360,
    // so this pair sits on both sides of a page border. 12000 gives 11999 / 6 = 1999.
    struct Case {
        int level;
        int page;
    } cases[] = {{1, 0}, {2160, 359}, {2161, 360}, {4200, 699}, {12000, 1999}};
    const int before = objectsUnder(*find("Canvas"));
    for (const auto& c : cases) {
        map->returnNewestLVPage(c.level);
        steps(2);
        std::set<int> shown = pages();
        EXPECT_TRUE(shown.count(c.page)) << c.level;
        // A level may come into view a little off the centre, so the neighbouring page is accepted
        // here. The exact page is checked through the window's set.
        EXPECT_NEAR(map->pageAtCentre(), c.page, 1) << "the level is in view: " << c.level;
        ASSERT_NE(nodeOf(c.level), nullptr) << c.level;
        EXPECT_EQ(objectsUnder(*find("Canvas")), before) << "the window stays small at " << c.level;
    }
    // Scrolling on from far along keeps numbering: the page above 4200's shows 4207...
    map->returnNewestLVPage(4200);
    steps(2);
    scroll(3 * 720);
    // Level 4219 lies on page 4218 / 6 = 703. The scroll goes three pages on from page 699, to
    // about 702, so the page after it must already be filled in the window.
    EXPECT_NE(nodeOf(4207 + 12), nullptr);
    EXPECT_EQ(objectsUnder(*find("Canvas")), before);
}

TEST_F(BubbleHome, NodesShowLockStarsAndTheNewestMarkFromTheStoredProgress) {
    openHome({{"newestLV", "3"},
              {"unlockLVInfo", R"({"1":{"isUnlock":true,"starNum":3},"2":{"isUnlock":true,"starNum":1},)"
                               R"("3":{"isUnlock":true,"starNum":0}})"}});
    // Level 4 has no entry in the stored unlock table, and that alone must make it locked. Level 3
    // is unlocked without stars and is the newest, so it carries the mark and the light.
    struct Case {
        int level;
        bool lock, newest;
        int stars;
    } cases[] = {{1, false, false, 3}, {2, false, false, 1}, {3, false, true, 0}, {4, true, false, 0}};
    for (const auto& c : cases) {
        Q5_07_MoTaVe_levelItem* item = nodeOf(c.level);
        ASSERT_NE(item, nullptr);
        eng::GameObject& node = item->gameObject();
        EXPECT_EQ(shows(node, "obj_lock"), c.lock) << c.level;
        EXPECT_EQ(shows(node, "obj_newestLv"), c.newest) << c.level;
        EXPECT_EQ(shows(node, "lightObj"), c.newest) << c.level;
        int lit = 0;
        // Counts the lit stars whatever their order; the empty frames around them are checked
        // separately below.
        for (int i = 0; i < 3; ++i) lit += shows(node, "starPa/s" + std::to_string(i) + "/on");
        EXPECT_EQ(lit, c.stars) << c.level;
        EXPECT_EQ(shows(node, "starPa/s0"), !c.lock) << "a locked node shows no empty star frames";
        EXPECT_EQ(node.getComponent<eng::Button>()->interactable, !c.lock) << c.level;
    }
    // A tap on a locked node opens nothing; on an open one, the level panel with its stars.
    nodeOf(4)->onTap();
    steps(2);
    // The handler was called directly, past the button's interactable flag, so this shows that the
    // node itself refuses a locked level.
    EXPECT_FALSE(panelOpen("levelPanel"));
    nodeOf(2)->onTap();
    steps(20);
    ASSERT_TRUE(panelOpen("levelPanel"));
    int lit = 0;
    for (int i = 0; i < 3; ++i)
        lit += find("Canvas/levelPanel/Window/starPa/s" + std::to_string(i) + "/on")->activeSelf();
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(find("Canvas/levelPanel/Window/ribbon/title")->getComponent<eng::Text>()->text, "Level 2");
    auto* page = VoskarSDK_UIManager::GetInstance().GetPanel<Q5_07_MoTaVe_levelPage>("levelPanel");
    page->buttonCallback("start");
    // The second press comes in the same frame, before the scene has changed. It must leave the
    // chosen level and the jump as the first press set them.
    page->buttonCallback("start");
    EXPECT_EQ(Q5_07_MoTaVe_GlobalValue::goLV, 2);
    EXPECT_TRUE(stepUntilScene(bubble_module::kGameScene));
}

TEST_F(BubbleHome, AFullChestPaysItsCoinsOnceAndEmptiesWithThePayment) {
    // One star above the 20 that fill the chest. Opening empties it completely: 21 goes to 0 and
    // the extra star is not carried over.
    openHome({}, {{"starBoxNum", 21}});
    auto* chest = Q5_07_MoTaVe_starBox::instance;
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->canOpen);
    EXPECT_TRUE(find("Canvas/bottom/starBox/ready")->activeSelf());
    const auto coins = VoskarSDK_CoinData::coin();
    // Closing the award takes nothing and leaves the chest full.
    chest->onTap();
    steps(20);
    auto& panels = VoskarSDK_UIManager::GetInstance();
    ASSERT_TRUE(panelOpen("getBoxAwardPanel"));
    panels.GetPanel<Q5_07_MoTaVe_getBoxAwardPanel>("getBoxAwardPanel")->buttonCallBack("close");
    steps(30);
    // The fallback of -1 keeps a missing key from being mistaken for a stored number, above all
    // for the 0 expected after the payment.
    EXPECT_EQ(VoskarSDK_StorageMgr::GetInstance().GetInt(kKeyStarBoxNum, -1), 21);
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins);
    // Taken: stored at once, before the coins fly, and only once however often it is pressed.
    chest->onTap();
    steps(20);
    auto* award = panels.GetPanel<Q5_07_MoTaVe_getBoxAwardPanel>("getBoxAwardPanel");
    ASSERT_NE(award, nullptr);
    award->buttonCallBack("get");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + 100);
    EXPECT_EQ(VoskarSDK_StorageMgr::GetInstance().GetInt(kKeyStarBoxNum, -1), 0);
    award->buttonCallBack("get");
    // With this switch on, a video press is rewarded within the call. The press below is thus a
    // real second claim on an award already taken, and it must add nothing to the 100 coins.
    VoskarSDK_GlobalValue::isTestVideo = true;
    award->buttonCallBack("video");
    steps(200);
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + 100);
    EXPECT_FALSE(panelOpen("getBoxAwardPanel")) << "the panel closes once the coins landed";
    EXPECT_FALSE(chest->canOpen);
    EXPECT_EQ(find("Canvas/bottom/starBox/bar/lab_value")->getComponent<eng::Text>()->text, "0/20");
}

TEST_F(BubbleHome, AFullChestGlowsAndShakesEveryFewGlowsUntilItIsOpened) {
    // Exactly the number needed, so this also covers the lower edge of a full chest; the bar reads
    // 0/20 once it is emptied.
    openHome({}, {{"starBoxNum", 20}});
    auto* chest = Q5_07_MoTaVe_starBox::instance;
    ASSERT_NE(chest, nullptr);
    eng::SkeletalAnimation* ske = chest->ske();
    ASSERT_NE(ske, nullptr);
    EXPECT_TRUE(chest->canRecall);
    EXPECT_EQ(ske->currentAnimationName(), "animation2");
    std::vector<std::string> played;
    // Names are recorded when an animation completes, not when it starts, so the list runs one
    // behind what is playing. The checks below rely on its order alone, not on durations.
    ske->state().addCompleteListener(
        [&played](eng::TrackEntry& entry) { played.push_back(entry.animationName()); });
    eng::GameObject* sparks = find("Canvas/bottom/starBox/boxEffectSke");
    bool sparked = false;
    // 14 seconds at 60 frames a second, long enough for the ten completed animations asked for
    // below, and so for more than one shake.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        steps(1);
        // The flag lets the checks run on the first frame the sparks are visible. Later on the
        // chest may be glowing again, and the comparison with the shake would no longer hold.
        if (sparks->activeSelf() && !sparked) {
            sparked = true;
            EXPECT_EQ(ske->currentAnimationName(), "animation3") << "the sparks fly with the first shake";
            EXPECT_EQ(sparks->getComponent<eng::SkeletalAnimation>()->currentAnimationName(), "lizi");
        }
    }
    // Three glows, then a shake; after it two or three glows between shakes.
    ASSERT_GE(played.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 4),
              (std::vector<std::string>{"animation2", "animation2", "animation2", "animation3"}));
    // Counting starts after the first shake at index 3. With glows at 4 and 5 and a shake at 6,
    // the count is 2 when the shake is met, and it starts again from 0. Glows after the last shake
    // are left unchecked, since their run may be cut off by the end of the recording.
    int glows = 0;
    for (size_t i = 4; i < played.size(); ++i) {
        if (played[i] == "animation3") {
            EXPECT_TRUE(glows == 2 || glows == 3) << "a shake after " << glows << " glows";
            glows = 0;
        } else {
            ++glows;
        }
    }
    EXPECT_TRUE(sparked);
    // Opened: the cycle stops and the chest stands still.
    chest->onTap();
    steps(20);
    VoskarSDK_UIManager::GetInstance()
        .GetPanel<Q5_07_MoTaVe_getBoxAwardPanel>("getBoxAwardPanel")
        ->buttonCallBack("get");
    EXPECT_FALSE(chest->canRecall);
    EXPECT_EQ(ske->currentAnimationName(), "animation0");
    EXPECT_FALSE(sparks->activeSelf());
    // Clearing the list drops the glows completed before the opening, so any glow found after
    // these two seconds would mean that the cycle is still running.
    played.clear();
    steps(120);
    EXPECT_EQ(std::count(played.begin(), played.end(), "animation2"), 0);
}

TEST_F(BubbleHome, AChestTakenWithAVideoPaysDoubleEvenWhenTheSceneIsLeftMidFlight) {
    openHome({}, {{"starBoxNum", 20}});
    const auto coins = VoskarSDK_CoinData::coin();
    Q5_07_MoTaVe_starBox::instance->onTap();
    steps(20);
    VoskarSDK_GlobalValue::isTestVideo = true;
    VoskarSDK_UIManager::GetInstance()
        .GetPanel<Q5_07_MoTaVe_getBoxAwardPanel>("getBoxAwardPanel")
        ->buttonCallBack("video");
    // Two frames are enough to start the coins flying but not to land them. The jump then takes
    // the panel away, so the 200 coins can be there only if they were paid at the press.
    steps(2);
    bubble_module::JumpScene(bubble_module::kGameScene);
    ASSERT_TRUE(stepUntilScene(bubble_module::kGameScene));
    steps(60);
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + 200);
    EXPECT_EQ(VoskarSDK_StorageMgr::GetInstance().GetInt(kKeyStarBoxNum, -1), 0);
}

TEST_F(BubbleHome, AnAwardTakenKeepsExactlyOnceWhenItsPanelIsClosedOrTheSceneLeftMidFlight) {
    // Form picks which offer the shared award panel shows, and End picks how its flight is cut
    // short: the panel is hidden while its scene stays, or the whole scene goes.
    enum class Form { Chest, GiftCoins, GiftProp };
    enum class End { PanelClosed, SceneLeft };
    struct Case {
        const char* name;
        Form form;
        const char* take;
        End end;
        int coins, bombs;
    } cases[] = {
        {"chest taken, panel closed", Form::Chest, "get", End::PanelClosed, 100, 0},
        {"chest video, panel closed", Form::Chest, "video", End::PanelClosed, 200, 0},
        {"chest taken, scene left", Form::Chest, "get", End::SceneLeft, 100, 0},
        {"gift coins, panel closed", Form::GiftCoins, "get", End::PanelClosed, 5, 0},
        {"gift coins video, scene left", Form::GiftCoins, "video", End::SceneLeft, 250, 0},
        {"gift prop video, scene left", Form::GiftProp, "video", End::SceneLeft, 0, 1},
    };
    auto& panels = VoskarSDK_UIManager::GetInstance();
    for (const auto& c : cases) {
        // The gift's turn: coins, or the second prop of the cycle (the bomb).
        openHome({}, {{"starBoxNum", c.form == Form::Chest ? 22 : 0},
                      {"curBoxAwardInd", c.form == Form::GiftProp ? 1 : 0},
                      {"curBoxPropAwardInd", 2}});
        // openHome has just reopened the home scene with this case's turn in the store. The
        // balances below are read after that, because the cases share one store and earlier awards
        // are still in it.
        VoskarSDK_GlobalValue::isTestVideo = true;
        const auto coins = VoskarSDK_CoinData::coin();
        const int bombs = bubble_props::count(BallType::bomb);
        if (c.form == Form::Chest)
            Q5_07_MoTaVe_starBox::instance->onTap();
        else
            openGiftAward();
        steps(20);
        auto* award = panels.GetPanel<Q5_07_MoTaVe_getBoxAwardPanel>("getBoxAwardPanel");
        ASSERT_NE(award, nullptr) << c.name;
        award->buttonCallBack(c.take);
        // Stored at once, before anything flies; every other press pays nothing more.
        EXPECT_TRUE(award->payout().paid("award")) << c.name;
        award->buttonCallBack("get");
        // Together with the first press this tries both repeats: the same button again and the
        // other button. The payout records the award under one name for both, so switching from
        // the plain award to the video must not pay the difference either.
        award->buttonCallBack("video");
        EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + c.coins) << c.name;
        EXPECT_EQ(bubble_props::count(BallType::bomb), bombs + c.bombs) << c.name;
        steps(3);
        if (c.end == End::PanelClosed) {
            // Hides the panel from outside and not through its close button, while its coins or
            // prop are still flying. The 200 frames that follow would reveal a late payment on
            // landing.
            panels.HidePanel("getBoxAwardPanel");
            steps(200);
            EXPECT_FALSE(panels.IsOpen("getBoxAwardPanel")) << c.name;
        } else {
            bubble_module::JumpScene(bubble_module::kGameScene);
            ASSERT_TRUE(stepUntilScene(bubble_module::kGameScene)) << c.name;
            steps(60);
        }
        EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + c.coins) << c.name;
        // Reads the stored text and not the balance in memory, so an award that was counted but
        // never written would fail here.
        EXPECT_EQ(storedCoins(), std::to_string(coins + c.coins)) << c.name;
        EXPECT_EQ(bubble_props::count(BallType::bomb), bombs + c.bombs) << c.name;
        if (c.form == Form::Chest) {
            EXPECT_EQ(VoskarSDK_StorageMgr::GetInstance().GetInt(kKeyStarBoxNum, -1), 0) << c.name;
        }
    }
}

TEST_F(BubbleHome, TheWalletPaysPropsByTheirNamesAndLogsAnUnknownOne) {
    openHome();
    // The payout pays into the props and the shared coin balance through the wallet. The two
    // grants are joined first, so one payment must deliver both kinds of prop.
    kit::Payout payout(bubble_props::wallet());
    const int bombs = bubble_props::count(BallType::bomb);
    const int flashes = bubble_props::count(BallType::flashBallBeProactive);
    kit::Grant grant = bubble_props::propGrant(BallType::bomb, 2);
    grant += bubble_props::propGrant(BallType::flashBallBeProactive, 1);
    EXPECT_TRUE(payout.pay("award", grant));
    EXPECT_EQ(bubble_props::count(BallType::bomb), bombs + 2);
    EXPECT_EQ(bubble_props::count(BallType::flashBallBeProactive), flashes + 1);
    // Taken after the first payment, so the comparison below isolates what the unknown item does
    // to the stock.
    const std::string stock = stored(kKeyPropInfo);
    eng::test::LogCapture log;
    // Uses a payment name of its own, since "award" has already been paid. The payment still
    // counts as made although its item is unknown: the name is logged and the stored stock stays
    // as it was.
    EXPECT_TRUE(payout.pay("other", kit::Grant{.coins = 0, .items = {{"hammer", 1}}}));
    EXPECT_TRUE(log.contains("hammer"));
    EXPECT_EQ(stored(kKeyPropInfo), stock) << "nothing stored for a name the game has not";
    // A price comes off the shared balance whole, or not at all.
    const auto coins = VoskarSDK_CoinData::coin();
    // One coin more than the balance, the smallest price that must be refused. A refusal leaves
    // the balance untouched and takes no part of the price.
    EXPECT_FALSE(kit::spend(bubble_props::wallet(), "too dear", static_cast<int>(coins) + 1));
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins);
    // An empty balance has nothing to spend, so the exact-price case runs only when there are
    // coins. A price equal to the balance is accepted and leaves 0.
    if (coins > 0) {
        EXPECT_TRUE(kit::spend(bubble_props::wallet(), "all of it", static_cast<int>(coins)));
        EXPECT_EQ(VoskarSDK_CoinData::coin(), 0);
    }
}

TEST_F(BubbleHome, EveryWatchedShopVideoIsARewardOfItsOwn) {
    openHome();
    find("Canvas")->getComponent<Q5_07_MoTaVe_HomePage>()->ButtonClick("openShop");
    steps(30);
    eng::GameObject* list = find("Canvas/shopPanel/Window/itemPa");
    Q5_07_MoTaVe_shopItem* entry = nullptr;
    // Takes the first active entry of the list. Children without the component, and inactive ones,
    // are passed over.
    for (size_t k = 0; k < list->transform().childCount() && !entry; ++k)
        if (auto* item = list->transform().child(k)->gameObject().getComponent<Q5_07_MoTaVe_shopItem>();
            item && item->gameObject().activeSelf())
            entry = item;
    ASSERT_NE(entry, nullptr);
    const auto coins = VoskarSDK_CoinData::coin();
    VoskarSDK_GlobalValue::isTestVideo = true;
    entry->ButtonClick("video");
    // Unlike the chest, a shop entry can be used again: two presses pay two rewards, 2 * 200 = 400
    // coins for the first entry.
    entry->ButtonClick("video");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + 2 * entry->gold);
    EXPECT_EQ(storedCoins(), std::to_string(coins + 2 * entry->gold));
    steps(200);
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + 2 * entry->gold) << "the flights pay nothing more";
}

TEST_F(BubbleHome, AShopVideoPaysItsCoinsOnceAlsoWhenTheShopClosesMidFlight) {
    openHome();
    find("Canvas")->getComponent<Q5_07_MoTaVe_HomePage>()->ButtonClick("openShop");
    steps(30);
    ASSERT_TRUE(panelOpen("shopPanel"));
    std::vector<Q5_07_MoTaVe_shopItem*> entries;
    eng::GameObject* list = find("Canvas/shopPanel/Window/itemPa");
    for (size_t k = 0; k < list->transform().childCount(); ++k)
        if (auto* item = list->transform().child(k)->gameObject().getComponent<Q5_07_MoTaVe_shopItem>();
            item && item->gameObject().activeSelf())
            entries.push_back(item);
    // A fatal check, because the lines below index the entries up to 2. They come in child order,
    // which gives 200, 500 and 1000 coins.
    ASSERT_EQ(entries.size(), 3u) << "one entry a video row of the configuration";
    EXPECT_EQ(entries[0]->gold, 200);
    EXPECT_EQ(entries[2]->gold, 1000);
    const auto coins = VoskarSDK_CoinData::coin();
    VoskarSDK_GlobalValue::isTestVideo = true;
    entries[1]->ButtonClick("video");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + 500) << "paid before the coins fly";
    // No frame passes between the press and the close, so the coins have not landed yet. The
    // reward must neither be lost with the panel nor be paid again by the flight.
    VoskarSDK_UIManager::GetInstance().GetPanel<Q5_07_MoTaVe_shopPanel>("shopPanel")->buttonCallBack("close");
    steps(200);
    EXPECT_FALSE(panelOpen("shopPanel"));
    EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + 500) << "the landing pays nothing more";
}

TEST_F(BubbleHome, TheHomeButtonsSlideAwayWhileTheMapIsDraggedAndComeBackAfter) {
    openHome();
    eng::GameObject* shop = find("Canvas/top/btn_shop");
    // The resting height is read before anything moves, and both directions are measured against
    // it, so the test does not depend on the button's place in the layout.
    const float rest = shop->transform().localPosition().y;
    map->hideBtn();
    steps(40);
    EXPECT_NEAR(shop->transform().localPosition().y, rest + 200, 0.5f);
    map->showBtn();
    steps(20);
    EXPECT_NEAR(shop->transform().localPosition().y, rest + 200, 0.5f) << "still away 0.33 s later";
    // The return starts only after a delay: 20 frames after showBtn the button is still 200 units
    // up, and 60 frames after it, one second, it must be at rest.
    steps(40);
    EXPECT_NEAR(shop->transform().localPosition().y, rest, 0.5f);
    find("Canvas")->getComponent<Q5_07_MoTaVe_HomePage>()->ButtonClick("home");
    EXPECT_TRUE(stepUntilScene("Q5_BLOCK_Home")) << "the home button goes back to the hub";
}

TEST_F(BubbleHome, TheDeveloperOverlayShowsOnlyInTestModeAndDrivesTheMapAndTheStartButton) {
    openHome({{"newestLV", "40"}, {"tempLV", "40"}});
    EXPECT_EQ(Q5_07_MoTaVe_HomeEdi::instance, nullptr) << "a player never sees it";
    EXPECT_EQ(find("Canvas/homeEdi"), nullptr);
    // Level 40 lies on page 39 / 6 = 6, so that page is in the window and only its label is
    // absent. The same path is found further down, once test mode is on.
    EXPECT_EQ(find("Canvas/map/content/page6/lab"), nullptr) << "nor the pages' numbers";

    // The scene just checked was opened without the switch. openHome has to build the home scene
    // again before the overlay and the page labels are looked for.
    VoskarSDK_GlobalValue::GameTestMode = true;  // the developer panel's shortcut switch
    openHome();
    auto* overlay = Q5_07_MoTaVe_HomeEdi::instance;
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->tog_autoTest.get(), nullptr);
    ASSERT_NE(overlay->ediTets.get(), nullptr);
    ASSERT_NE(overlay->edi_level.get(), nullptr);
    EXPECT_EQ(find("Canvas/map/content/page6/lab")->getComponent<eng::Text>()->text, "地图：6");

    // The switch scrolls the map towards later levels 40 units each 0.06 s and hides the level rows.
    const int page = map->pageAtCentre();
    const float y = content().transform().anchoredPosition().y;
    overlay->tog_autoTest.get()->setIsOn(true);
    EXPECT_TRUE(map->isAutoScroll);
    EXPECT_FALSE(overlay->txtTest1.get()->activeSelf());
    EXPECT_FALSE(overlay->txtTest2.get()->activeSelf());
    steps(240);  // 4 s
    // 4 / 0.06 is about 67 steps of 40 units, or 2667 units. The tolerance of 320 allows for eight
    // steps, as the timer does not fall evenly on frames. At 720 units a page this is some 3.7
    // pages, hence more than two pages further.
    EXPECT_NEAR(y - content().transform().anchoredPosition().y, 40 * 4 / 0.06f, 40 * 8);
    EXPECT_GT(map->pageAtCentre(), page + 2);
    EXPECT_EQ(pages().size(), 4u) << "the window recycles as it scrolls by itself";
    overlay->tog_autoTest.get()->setIsOn(false);
    EXPECT_FALSE(map->isAutoScroll);
    EXPECT_TRUE(overlay->txtTest1.get()->activeSelf());
    const float stopped = content().transform().anchoredPosition().y;
    steps(30);
    EXPECT_EQ(content().transform().anchoredPosition().y, stopped);

    // A typed level scrolls the map there; text that is not a level leaves it.
    auto jump = [&](const char* typed) {
        // Goes the way a typing player does: the field gets the focus, takes the text and is
        // submitted. The map has to react to the submitted text.
        eng::InputField* field = overlay->ediTets.get();
        field->activate();
        field->setText(typed);
        field->submit();
        steps(2);
    };
    jump("300");
    EXPECT_NEAR(map->pageAtCentre(), mapPageOf(300, map->layout), 1);
    EXPECT_NE(nodeOf(300), nullptr);
    const float there = content().transform().anchoredPosition().y;
    // Covers text that is no number, zero, a negative number and an empty field. The position is
    // compared exactly, so even a small nudge of the map would fail.
    for (const char* typed : {"abc", "0", "-4", ""}) {
        jump(typed);
        EXPECT_EQ(content().transform().anchoredPosition().y, there) << typed;
    }

    // The start button plays the typed level when it is one, else the stored level.
    overlay->edi_level.get()->setText("abc");
    EXPECT_EQ(overlay->startLevel(), std::nullopt);
    overlay->edi_level.get()->setText("0");
    // "0" reads as a number but is no level, so the start falls back to the stored level 40 and
    // does not go to level 0.
    find("Canvas")->getComponent<Q5_07_MoTaVe_HomePage>()->ButtonClick("startGame");
    EXPECT_EQ(Q5_07_MoTaVe_GlobalValue::goLV, 40);
    openHome();
    ASSERT_NE(Q5_07_MoTaVe_HomeEdi::instance, nullptr);
    // The overlay is fetched again through its instance, because the pointer taken earlier belongs
    // to the scene left by the first start.
    Q5_07_MoTaVe_HomeEdi::instance->edi_level.get()->setText("123");
    find("Canvas")->getComponent<Q5_07_MoTaVe_HomePage>()->ButtonClick("startGame");
    EXPECT_EQ(Q5_07_MoTaVe_GlobalValue::goLV, 123);
    EXPECT_TRUE(stepUntilScene(bubble_module::kGameScene));
}

TEST_F(BubbleHome, AGuideEndsByTheActionItTeachesAndIsNotShownAgain) {
    openHome({{"tempLV", "3"}, {"guide", "{}"}});
    // openHome writes to the store after the program has started, so the guide data is initialised
    // again here to work from the empty flags just stored.
    Q5_07_MoTaVe_elementGuideData::OnInit();
    find("Canvas")->getComponent<Q5_07_MoTaVe_HomePage>()->ButtonClick("startGame");
    ASSERT_TRUE(stepUntilScene(bubble_module::kGameScene));
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    // Waits up to 600 frames for the game to accept play, since the guide is looked for after that
    // point. Running out of frames is not reported here; the missing overlay makes the check below
    // fail.
    for (int i = 0; i < 600 && !manager->isGameStart; ++i) steps(1);
    steps(2);
    auto* overlay = Q5_07_MoTaVe_GuideInGamePanel::instance;
    ASSERT_NE(overlay, nullptr) << "level 3 teaches the swap";
    EXPECT_EQ(overlay->guideCookie, "normalBall2");
    ASSERT_NE(overlay->runner(), nullptr);
    ASSERT_NE(overlay->runner()->mask(), nullptr);
    EXPECT_EQ(overlay->runner()->mask()->shape, eng::HoleShape::Circle);
    // Any other action leaves it; the swap button ends it and stores its flag.
    Q5_07_MoTaVe_GuideManager::act("shot");
    EXPECT_NE(Q5_07_MoTaVe_GuideInGamePanel::instance, nullptr);
    auto* swap = find("Canvas/GameManager/shootCycleButton")->getComponent<eng::Button>();
    ASSERT_TRUE(swap->isInteractable());
    ASSERT_EQ(overlay->runner()->step(), 0);
    // Goes through the button's own click and not through the guide manager, so this also checks
    // that the swap button reports its action to the guide.
    swap->click();
    steps(2);
    EXPECT_EQ(Q5_07_MoTaVe_GuideInGamePanel::instance, nullptr);
    EXPECT_NE(stored(kKeyGuide).find(R"("normalBall2":true)"), std::string::npos) << stored(kKeyGuide);
    // Starting the game again gives the guide a second chance to appear on the same level. The
    // stored flag must keep it away during the two seconds that follow.
    manager->gameStart();
    for (int i = 0; i < 120; ++i) steps(1);
    EXPECT_EQ(Q5_07_MoTaVe_GuideInGamePanel::instance, nullptr) << "a finished guide is not offered again";
}

// A start of the module reads the done flags of the store it starts on: a flag stored since, or a store of
// another player, is not hidden behind the flags of an earlier start.
TEST_F(BubbleHome, EachStartOfTheModuleReadsTheGuidesFlagsFromItsStore) {
    openHome({{"guide", "{}"}});
    EXPECT_NE(Q5_07_MoTaVe_elementGuideData::getCurLvGuideInfo("3"), nullptr) << "level 3 teaches the swap";
    VoskarSDK_StorageMgr::GetInstance().SetString(kKeyGuide, R"({"normalBall2":true})");
    // The flag was written straight to the store, past the guide data, which still holds what it
    // read before. Setting the module up again is what must bring it in.
    bubble_module::setUp(false);
    EXPECT_EQ(Q5_07_MoTaVe_elementGuideData::getCurLvGuideInfo("3"), nullptr);
}

TEST_F(BubbleHome, APropsGuideShowsTheFirstTimeItIsLoadedEndsWithItsShotAndIsStored) {
    openHome({{"tempLV", "2"}, {"guide", "{}"}});
    Q5_07_MoTaVe_elementGuideData::OnInit();
    struct Case {
        BallType prop;
        const char* cookie;
        bool shoot;  // false: taken off again instead
    } cases[] = {{BallType::bomb, "bomb", true},
                 {BallType::universalBall, "univers", false},
                 {BallType::fireBall, "fireBall", true},
                 {BallType::flashBallBeProactive, "flashBall2", false}};
    // The props are put in stock before the game opens, so that every button in the table has
    // something to load.
    for (const auto& c : cases) bubble_props::add(c.prop, 2);
    find("Canvas")->getComponent<Q5_07_MoTaVe_HomePage>()->ButtonClick("startGame");
    ASSERT_TRUE(stepUntilScene(bubble_module::kGameScene));
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    for (int i = 0; i < 600 && !manager->isGameStart; ++i) steps(1);
    steps(2);
    ASSERT_EQ(Q5_07_MoTaVe_GuideInGamePanel::instance, nullptr) << "level 2 has no guide of its own";
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    for (const auto& c : cases) {
        Q5_07_MoTaVe_propBtn* button = ui->propButton(c.prop);
        ASSERT_NE(button, nullptr) << c.cookie;
        button->onPropTap();
        steps(2);
        auto* overlay = Q5_07_MoTaVe_GuideInGamePanel::instance;
        ASSERT_NE(overlay, nullptr) << c.cookie << ": shown the first time it is loaded";
        EXPECT_EQ(overlay->guideCookie, c.cookie);
        // The arrow points at the loaded ball; the game keeps its touches (no mask).
        eng::GameObject* arrow = overlay->gameObject().find("ARrow");
        ASSERT_TRUE(arrow && arrow->activeSelf()) << c.cookie;
        steps(1);
        // Arrow and ball hang under different parents, so their local positions cannot be
        // compared; screen positions can. The arrow must stand in the ball's column and more than
        // 50 away from it vertically.
        eng::Vec2 tip = eng::UiSpace::screenPosition(*arrow);
        eng::Vec2 ball = eng::UiSpace::screenPosition(manager->launcherView()->gameObject());
        EXPECT_NEAR(tip.x, ball.x, 2) << c.cookie << ": above the loaded ball";
        EXPECT_GT(std::abs(tip.y - ball.y), 50) << c.cookie;
        EXPECT_EQ(overlay->runner()->mask(), nullptr) << c.cookie;
        if (c.shoot) {
            Q5_07_MoTaVe_GuideManager::act("shot");
        } else {
            // A second tap on the same button unloads the prop. This ends the guide and sets its
            // flag just as a shot does.
            button->onPropTap();  // taken off again
        }
        steps(2);
        EXPECT_EQ(Q5_07_MoTaVe_GuideInGamePanel::instance, nullptr) << c.cookie;
        EXPECT_NE(stored(kKeyGuide).find("\"" + std::string(c.cookie) + "\":true"), std::string::npos)
            << c.cookie << " " << stored(kKeyGuide);
        if (!c.shoot) continue;
        // The shot was only reported to the guide manager and no ball was fired, so the prop is
        // still loaded. Putting the normal ball back lets the next tap load the prop again and not
        // take it off.
        manager->setProp(BallType::normalBall, nullptr);
        // Loaded again: not shown again.
        button->onPropTap();
        steps(2);
        EXPECT_EQ(Q5_07_MoTaVe_GuideInGamePanel::instance, nullptr) << c.cookie << ": shown once";
        // Takes the prop off again, so the next case starts with none loaded.
        button->onPropTap();
        steps(2);
    }
}

TEST_F(BubbleHome, GiftAwardsTakeTurnsBetweenCoinsAndPropsAndPayOnce) {
    openHome({{"tempLV", "2"}});
    find("Canvas")->getComponent<Q5_07_MoTaVe_HomePage>()->ButtonClick("startGame");
    ASSERT_TRUE(stepUntilScene(bubble_module::kGameScene));
    steps(60);
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    ASSERT_NE(ui, nullptr);
    auto& panels = VoskarSDK_UIManager::GetInstance();
    VoskarSDK_GlobalValue::isTestVideo = true;
    // From a fresh install: coins, the rainbow ball, coins, the bomb, coins, the flash ball, coins, the fire
    // ball, coins, the rainbow ball again. The first coins are taken plainly, the second with the video,
    // every prop with the video; a second press never pays again.
    struct Offer {
        BallType prop;  // none: coins
        const char* take;
        int coins;
    } offers[] = {{BallType::none, "get", 5},     {BallType::universalBall, "video", 0},
                  {BallType::none, "video", 250}, {BallType::bomb, "get", 0},
                  {BallType::none, "get", 5},     {BallType::flashBallBeProactive, "video", 0},
                  {BallType::none, "get", 5},     {BallType::fireBall, "video", 0},
                  {BallType::none, "get", 5},     {BallType::universalBall, "video", 0}};
    // Ten rounds cover five coin turns and five prop turns. With four props in the cycle, the
    // fifth prop turn shows that it wraps round to the rainbow ball.
    int round = 0;
    for (const auto& offer : offers) {
        ++round;
        const auto coins = VoskarSDK_CoinData::coin();
        // Coin rounds have no prop to count, so the count is left at 0 and the prop checks below
        // are skipped.
        const int props = offer.prop == BallType::none ? 0 : bubble_props::count(offer.prop);
        ui->setGiftFunc();
        steps(20);
        auto* award = panels.GetPanel<Q5_07_MoTaVe_getBoxAwardPanel>("getBoxAwardPanel");
        ASSERT_NE(award, nullptr) << round;
        EXPECT_EQ(award->curAwardInd == 1, offer.prop != BallType::none) << round;
        if (offer.prop != BallType::none) {
            EXPECT_EQ(award->propType, offer.prop) << round;
        }
        award->buttonCallBack(offer.take);
        award->buttonCallBack(offer.take);
        // After two presses of the chosen button comes the other one. In the bomb's round the
        // choice is "get", for which no bomb is expected, and the video press after it must not
        // add one either.
        award->buttonCallBack(offer.take == std::string("get") ? "video" : "get");
        EXPECT_EQ(VoskarSDK_CoinData::coin(), coins + offer.coins) << round;
        if (offer.prop != BallType::none) {
            EXPECT_EQ(bubble_props::count(offer.prop), props + (offer.take == std::string("video") ? 1 : 0))
                << round;
        }
        // Lets the flight end and the panel close, so that the next round opens its own offer and
        // does not find this one still standing.
        steps(200);
        EXPECT_FALSE(panels.IsOpen("getBoxAwardPanel")) << round;
    }
}

}  // namespace
