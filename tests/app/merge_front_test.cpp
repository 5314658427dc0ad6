// The number-merge module menu and its panels in the running program: one panel at a time, and rewards that
// are stored in full at the press, so a quit during the award animation neither loses nor repeats them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/sys/clock.h"
#include "engine/sys/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/show_toast.h"
#include "numbermerge/frontend/front_store.h"
#include "numbermerge/frontend/q5_3_2048_daily_layer.h"
#include "numbermerge/frontend/q5_3_2048_main_sence.h"
#include "numbermerge/frontend/q5_3_2048_shopping.h"
#include "numbermerge/frontend/q5_3_2048_task_layer.h"
#include "tests/app/hub_fixture.h"

namespace {

// Each test starts the menu scene through the fixture, clicks buttons looked up by hierarchy path,
// and lets the program run a counted number of steps before it looks at objects again. Rewards are
// read straight after the click, with no step in between, which separates what the press stores
// from what the animation does later. Restarting rebuilds the program over the same preferences,
// so a value read afterwards came from the store and not from a live panel.
constexpr const char* kMenu = "Q5_3_2048_MainSence";
constexpr const char* kShopRow =
    "Canvas/Q5_3_2048_Shopping/shopLayer/totalNode/scroll2/viewport/content/row1/btnKind/btn2";
// This button sits inside the award summary that opens under the shop after a purchase, so the
// path resolves only once the summary has been created.
constexpr const char* kShopTip = "Canvas/Q5_3_2048_Shopping/Q5_3_2048_AwardTipLayer/Window/anniu";

class MergeFrontProgram : public HubProgramTest {
  protected:
    void startMenu() {
        start(kMenu);
        steps(5);
    }
    // Restarts the program on the same store, as a player who quit and came back.
    void restartMenu() {
        // The old program goes first, so none of its objects are alive while the shared hub state
        // is reset. The preferences have to outlive both steps, or the quit tests would compare
        // against a fresh store.
        program_.reset();
        resetHubState();
        startMenu();
    }
    // Clicks the component directly, without a screen position, so the handler has finished when
    // this returns. A missing button fails the test but leaves only this helper; the calling test
    // carries on with its next line.
    void press(const std::string& path) {
        auto* button = component<eng::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->click();
    }
    // Looks at direct children only. An object already marked for destruction counts as closed,
    // and a parent that can't be found gives 0.
    int panelsOpen(const std::string& name, const std::string& under = "Canvas") {
        int n = 0;
        if (auto* parent = find(under))
            for (const auto& child : parent->children())
                n += child->name() == name && !child->isPendingDestroy();
        return n;
    }
    int stored(const char* key) { return eng::preferences().getInt(key); }
    std::string gold() { return pref("Key_Gold"); }
};

TEST_F(MergeFrontProgram, ANarrowScreenShowsTheMenuAndItsPanelsThroughTheCanvasAlone) {
    // The canvas already fits 720 units to a 540-pixel frame; a second scale would shrink them to 56 %.
    setScreen(540, 960);
    startMenu();
    ASSERT_EQ(eng::Screen::width(), 540);
    // The canvas contributes 540 / 720 = 0.75. Another 0.75 on the node would give 0.5625, so its
    // own scale has to stay 1.
    EXPECT_FLOAT_EQ(find("Canvas/menuNode")->transform().localScale().x, 1.0f);
    auto opened = [&](const eng::GameObject& child) {
        return child.hasComponent<Q5_3_2048_DailyLayer>() || child.hasComponent<Q5_3_2048_Shopping>() ||
               child.hasComponent<Q5_3_2048_TaskLayer>();
    };
    for (const char* panel : {"daily", "shop", "task"}) {
        // A panel left open would block the next one, so each round begins with a fresh menu.
        restartMenu();
        press(std::string("Canvas/menuNode/panels/") + panel + "/btn");
        steps(2);
        int shown = 0;
        for (const auto& child : find("Canvas")->children()) {
            if (!opened(*child)) continue;
            ++shown;
            EXPECT_FLOAT_EQ(child->transform().localScale().x, 1.0f) << panel;
        }
        // Without this count the loop above would pass even if no panel had opened and no scale
        // had been compared.
        EXPECT_EQ(shown, 1) << panel;
    }
}

TEST_F(MergeFrontProgram, AModeStillToComeSaysSoInThePlayersLanguage) {
    startMenu();
    press("Canvas/menuNode/modes/btn1");
    steps(2);
    // The pool can hold empty slots and hidden toasts, so only active ones are read. Comparing the
    // whole list also fails on a second visible text.
    std::vector<std::string> shown;
    for (const auto& toast : VoskarSDK_ShowToastMgr::GetInstance().toastPool)
        if (toast && toast->activeInHierarchy())
            for (auto* text : toast->getComponentsInChildren<eng::Text>(false)) shown.push_back(text->text);
    EXPECT_EQ(shown, std::vector<std::string>{"Soon"});
}

TEST_F(MergeFrontProgram, MenuOpensOnePanelAtATime) {
    startMenu();
    press("Canvas/menuNode/panels/daily/btn");
    // No step separates the two clicks, so the second arrives before the first panel has had a
    // frame to run.
    press("Canvas/menuNode/panels/daily/btn");
    steps(1);
    press("Canvas/menuNode/panels/shop/btn");
    steps(30);
    EXPECT_EQ(panelsOpen("Q5_3_2048_DailyLayer"), 1);
    EXPECT_EQ(panelsOpen("Q5_3_2048_Shopping"), 0) << "a second panel while one is open";
    EXPECT_FALSE(find("Canvas/menuNode/top/coinNode")->activeSelf())
        << "the coin counter hides under a panel";

    press("Canvas/Q5_3_2048_DailyLayer/layerNode/closeBtn");
    steps(90);
    EXPECT_EQ(panelsOpen("Q5_3_2048_DailyLayer"), 0);
    EXPECT_TRUE(find("Canvas/menuNode/top/coinNode")->activeSelf());
    // The same button was refused earlier; opening now shows that closing the first panel released
    // the menu.
    press("Canvas/menuNode/panels/shop/btn");
    steps(30);
    EXPECT_EQ(panelsOpen("Q5_3_2048_Shopping"), 1);
}

TEST_F(MergeFrontProgram, TheMenuAndItsPanelsFindEverySpriteTheyName) {
    std::vector<std::string> missing;
    // The sink is installed before the menu starts, so sprites missing from the menu itself are
    // caught as well as those of the panels.
    eng::LogSink previous = eng::setLogSink([&missing](eng::LogLevel, std::string_view line) {
        if (line.find("no sprite") != std::string_view::npos) missing.emplace_back(line);
    });
    startMenu();
    const std::pair<const char*, const char*> panels[] = {
        {"daily", "Canvas/Q5_3_2048_DailyLayer/layerNode/closeBtn"},
        {"task", "Canvas/Q5_3_2048_TaskLayer/shopLayer/closeBtn"},
        {"shop", "Canvas/Q5_3_2048_Shopping/shopLayer/closeBtn"},
    };
    for (const auto& [panel, close] : panels) {
        press(std::string("Canvas/menuNode/panels/") + panel + "/btn");
        steps(60);
        press(close);
        steps(90);
    }
    // The sink refers to the local list, so it must be replaced before the test returns.
    eng::setLogSink(previous);
    // The message is built only on failure, so front() is not reached with an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

TEST_F(MergeFrontProgram, SoundToggleOffAndOnAgainEndsWhiteWithoutTheSlash) {
    startMenu();
    // The listener shares ownership of the counter, which keeps it valid for as long as the event
    // center holds the callback.
    auto raised = std::make_shared<int>(0);
    VoskarSDK_EventCenter::GetInstance().AddEventListener(VoskarSDK_GlobalEventValue::soundTogChange,
                                                          VoskarSDK_Action<>([raised] { ++*raised; }));
    auto* slash = find("Canvas/menuNode/top/soundBtn/xiegang");
    auto* image = component<eng::UiImage>("Canvas/menuNode/top/soundBtn");
    ASSERT_TRUE(slash && image);
    press("Canvas/menuNode/top/soundBtn");
    EXPECT_TRUE(slash->activeSelf());
    EXPECT_EQ(pref("Key_Sound"), "0");
    press("Canvas/menuNode/top/soundBtn");
    EXPECT_FALSE(slash->activeSelf());
    EXPECT_EQ(pref("Key_Sound"), "1");
    EXPECT_EQ(image->color, eng::Color::white());
    EXPECT_EQ(*raised, 2);
    // The event center is shared by the whole process; clearing it keeps this listener out of
    // later tests.
    VoskarSDK_EventCenter::GetInstance().Clear();
}

TEST_F(MergeFrontProgram, SignInIsStoredAtThePressAndSurvivesAQuitMidAnimation) {
    startMenu();
    const std::string before = gold();
    press("Canvas/menuNode/panels/daily/btn");
    steps(60);
    press("Canvas/Q5_3_2048_DailyLayer/layerNode/anniu");
    // Nothing of the animation has run yet; the store already holds the whole claim.
    EXPECT_EQ(std::stoll(gold()), std::stoll(before) + 100);
    EXPECT_EQ(stored(merge_front::kDailyNumKey), 1);
    EXPECT_EQ(stored(merge_front::kDailyTimeKey), merge_front::todayStamp());
    // One step lets the animation begin, so the restart cuts it off partway.
    steps(1);

    restartMenu();
    EXPECT_EQ(std::stoll(gold()), std::stoll(before) + 100) << "kept across the quit";
    press("Canvas/menuNode/panels/daily/btn");
    steps(60);
    auto* daily = component<Q5_3_2048_DailyLayer>("Canvas/Q5_3_2048_DailyLayer");
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->todayOpen);
    EXPECT_FALSE(find("Canvas/Q5_3_2048_DailyLayer/layerNode/anniu")->activeSelf());
    // The button is hidden by now, so the handler is called directly: the refusal must come from
    // the panel's own check of the date.
    daily->onClickGetAward("get");
    steps(120);
    EXPECT_EQ(std::stoll(gold()), std::stoll(before) + 100) << "claimed once per date";
    EXPECT_EQ(stored(merge_front::kDailyNumKey), 1);
}

TEST_F(MergeFrontProgram, ShopPurchaseIsStoredBeforeItsAnimationAndNotRepeated) {
    startMenu();
    press("Canvas/menuNode/panels/shop/btn");
    steps(30);
    press("Canvas/Q5_3_2048_Shopping/shopLayer/duiHuan");
    steps(30);
    const long long before = std::stoll(gold());
    const int hammers = stored(merge_front::kHammerKey);
    press(kShopRow);
    EXPECT_EQ(std::stoll(gold()), before - 450);
    EXPECT_EQ(stored(merge_front::kHammerKey), hammers + 3);
    // Compared as an absolute value, unlike gold and hammers, so it relies on the test starting
    // with no coins spent.
    EXPECT_EQ(stored(merge_front::kCostCoinKey), 450);
    press(kShopRow);
    EXPECT_EQ(std::stoll(gold()), before - 450) << "the row is locked until its bundle was shown";
    steps(30);
    press(kShopTip);
    steps(180);
    EXPECT_EQ(std::stoll(gold()), before - 450) << "the animation pays nothing more";
    EXPECT_EQ(stored(merge_front::kHammerKey), hammers + 3);
    EXPECT_EQ(panelsOpen("Q5_3_2048_AwardTipLayer", "Canvas/Q5_3_2048_Shopping"), 0) << "the summary closed";

    // The row accepts a press again once its summary is closed. This second purchase brings the
    // totals to 2 x 450 = 900 coins and 2 x 3 = 6 hammers.
    press(kShopRow);
    steps(1);
    restartMenu();
    EXPECT_EQ(std::stoll(gold()), before - 900) << "a purchase quit mid-animation is kept";
    EXPECT_EQ(stored(merge_front::kHammerKey), hammers + 6);
    EXPECT_EQ(stored(merge_front::kCostCoinKey), 900);
}

TEST_F(MergeFrontProgram, TaskIsClaimedOnceAndMovesBelowOpenRows) {
    startMenu();
    // Written before the panel opens, so the rows are built with this progress and the one pressed
    // below can be claimed.
    eng::preferences().setInt("have2048", 7);
    press("Canvas/menuNode/panels/task/btn");
    steps(30);
    const std::string content = "Canvas/Q5_3_2048_TaskLayer/shopLayer/totalNode/scroll2/viewport/content/";
    const long long before = std::stoll(gold());
    press(content + "have2048_5/panl/anniu");
    EXPECT_EQ(std::stoll(gold()), before + 800);
    EXPECT_TRUE(eng::preferences().getString("have2048#get5") == "1");
    // Pressed again before any step has run, so the stored claim mark, not the finished animation,
    // has to stop a second payment.
    press(content + "have2048_5/panl/anniu");
    steps(30);
    press("Canvas/Q5_3_2048_TaskLayer/Q5_3_2048_AwardTipLayer/Window/anniu");
    steps(180);
    EXPECT_EQ(std::stoll(gold()), before + 800) << "claimed once";
    auto* row = find(content + "have2048_5");
    ASSERT_NE(row, nullptr);
    // Sibling indices start at 0, so in a list of four rows the last one has index 3.
    EXPECT_EQ(row->transform().siblingIndex(), static_cast<int>(row->parent()->children().size()) - 1)
        << "a claimed row goes below the open ones";
}

}  // namespace
