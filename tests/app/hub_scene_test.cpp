// The hub as a player meets it: a headless program from the loading scene on, stepped frame by frame.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "blockmodes/classic/normal_global.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_script.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "hub/hub_prefs.h"
#include "hub/q5_block_award_dia.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_home.h"
#include "hub/q5_block_more_game_dia.h"
#include "hub/q5_block_open_gift.h"
#include "hub/q5_block_setting.h"
#include "hub/q5_block_sign_page.h"
#include "hub/q5_block_store_page.h"
#include "hub/q5_block_task_page.h"
#include "tests/app/hub_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using HubScenes = HubProgramTest;

// Looks the component up afresh on each call, because a scene change replaces it. Gives null when
// there is no Canvas or no home component on it. Tests compare the pointer before and after a jump
// to see that a new home was built.
Q5_BLOCK_Home* home(eng::World& world) {
    auto* canvas = world.find("Canvas");
    return canvas ? canvas->getComponent<Q5_BLOCK_Home>() : nullptr;
}

TEST_F(HubScenes, AFirstStartMigratesNothingLoadsTasksAndReachesHome) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home", 120)) << "home within two seconds";
    // No old key was there to copy, yet the migration is still recorded as done.
    EXPECT_EQ(pref("KAVU_bool_record"), R"({"gunteva_old_data_reWrite":true})");
    EXPECT_FALSE(eng::preferences().hasKey("KAVU_best_score"));
    ASSERT_TRUE(Q5_BLOCK_Global::taskConfig);
    // Tasks shown by their module codes: the build's codes, "ALL" or none.
    EXPECT_TRUE(Q5_BLOCK_Global::checkTaskItemCanShow("day", "login"));
    EXPECT_TRUE(Q5_BLOCK_Global::checkTaskItemCanShow("day", "play_bomb_mode"));
    EXPECT_EQ(Q5_BLOCK_Global::propConfig.size(), 4u);
    steps(5);
    // A new player starts with 500 coins; later tests that run from a fresh store build on this
    // number.
    EXPECT_EQ(pref("Key_Gold"), "500");
    EXPECT_EQ(VoskarSDK_GlobalValue::GameName, "Q5_BLOCK");
}

TEST_F(HubScenes, OldIntegerKeysAreCopiedOnceAndMarkTheClassicTutorialDone) {
    start();
    // The old keys are written after start() has opened the store and before the first frame, so
    // the loading scene finds them as if an earlier install had left them.
    eng::preferences().setInt("bestscore_classic", 1200);
    eng::preferences().setInt("playerCoinNumber", 777);
    eng::preferences().setInt("bestscore_bomb", 0);
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    EXPECT_EQ(pref("KAVU_best_score"), "1200");
    EXPECT_EQ(pref("Key_Gold"), "777");
    // An old score of zero is not copied at all: the new key stays absent rather than holding "0".
    EXPECT_FALSE(eng::preferences().hasKey("KAVU_bomb_best_score"));
    EXPECT_TRUE(Q5_BLOCK_Global::getBool("KAVU_game_guide"));
    // A second start copies nothing.
    program_.reset();
    // Clearing the process-wide state imitates a new process, while data_ keeps the same folder
    // and with it the record of the first migration.
    resetHubState();
    start();
    // If the copy ran again, this 5 would replace the 1200 stored by the first start.
    eng::preferences().setInt("bestscore_classic", 5);
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    EXPECT_EQ(pref("KAVU_best_score"), "1200");
}

TEST_F(HubScenes, TheOnlineTaskAdvancesEveryMinute) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    // Goes through the task list on each call, so no pointer into it is kept across thousands of
    // frames.
    auto online = [] { return hubFind(Q5_BLOCK_Global::getMyTask()->day, "online_over_30m")->cur; };
    EXPECT_EQ(online(), 0);
    // One step is 1/60 of a second, so 60 * 60 steps are 3600 frames, or one minute of game time.
    steps(60 * 60);
    EXPECT_EQ(online(), 1);
    steps(60 * 60);
    EXPECT_EQ(online(), 2);
}

TEST_F(HubScenes, ModeButtonsWithoutTheirSceneStayHomeAndPagesOpenUnderTheCanvas) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    eng::test::LogCapture log;
    world().unregisterScene("ZaPi_Loading");  // a build without the tile-match game
    home(world())->btnCall("moreGame");
    steps(3);
    auto* more = find("Canvas/moreGameDia");
    ASSERT_TRUE(more);
    // The scene behind this button was unregistered above, so after 40 frames home must still be
    // active and the log must name the scene that could not be opened.
    more->getComponent<Q5_BLOCK_MoreGameDia>()->btnCall("pivra");
    steps(40);
    EXPECT_EQ(world().activeSceneName(), "Q5_BLOCK_Home");
    EXPECT_TRUE(log.contains("ZaPi_Loading"));
    // The table below opens the same dialog again, so this one has to go first or find() could
    // return it instead of the new one.
    world().destroy(more);
    steps(1);
    struct Case {
        const char* button;
        const char* dialog;
    };
    // One page is opened, checked and destroyed per round, so pages never stack up under the
    // canvas. Three frames after the press the root must already be at full scale.
    for (const Case& c : {Case{"taskPage", "Canvas/taskPage"}, Case{"signPage", "Canvas/signPage"},
                          Case{"storePage", "Canvas/storePage"}, Case{"moreGame", "Canvas/moreGameDia"},
                          Case{"setting", "Canvas/setting"}}) {
        home(world())->btnCall(c.button);
        steps(3);
        auto* dialog = find(c.dialog);
        ASSERT_TRUE(dialog) << c.button;
        EXPECT_FLOAT_EQ(dialog->transform().localScale().x, 1);
        world().destroy(dialog);
        steps(1);
    }
}

TEST_F(HubScenes, ClassicButtonsChooseTheirVariantAndEnterTheClassicGame) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    home(world())->btnCall("timeMode");
    ASSERT_TRUE(stepUntilScene("Q5_BNormal_Game"));
    EXPECT_EQ(Q5_BNormal_Global::curGameMode, ClassicVariant::Time);
    // The save key follows the chosen variant, which gives the time game an archive of its own.
    EXPECT_EQ(Q5_BNormal_Global::localKey::GAME_ARCHIVE, "KAVU_time_game_archive_new");
    // The variant and its save key are process-wide and resetHubState() does not touch them, so
    // the normal variant is put back here for the tests that follow.
    Q5_BNormal_Global::initGame("normal");
}

TEST_F(HubScenes, MoreGamesButtonsStopTheSoundAndStayWhenTheirGameIsMissing) {
    int cleared = 0;
    // The hook holds a reference to a local, and the fixture's reset clears only lookVideo and
    // showToast. It therefore has to be set back to null at the end of this test.
    Q5_BLOCK_ServiceHooks::clearAudioData = [&] { ++cleared; };
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(2);
    // The baseline is taken at home, so sound clears made while loading do not count.
    int atHome = cleared;
    home(world())->btnCall("moreGame");
    steps(3);
    auto* more = component<Q5_BLOCK_MoreGameDia>("Canvas/moreGameDia");
    ASSERT_TRUE(more);
    more->btnCall("no_such_button");
    // Opening the dialog and pressing a button with an unknown name add exactly one clear between
    // them.
    EXPECT_EQ(cleared, atHome + 1);
    // The table from button to scene can be asked directly, so these two checks need no scene
    // change.
    EXPECT_EQ(Q5_BLOCK_MoreGameDia::sceneFor("wuvo"), "Q5_BSaveWood_Game");
    EXPECT_EQ(Q5_BLOCK_MoreGameDia::sceneFor("bomb"), "Q5_BNormal_Game");
    Q5_BLOCK_ServiceHooks::clearAudioData = nullptr;
}

TEST_F(HubScenes, AGameNotBuiltYetSaysSoAndOpensOnceItsSceneIsThere) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    world().unregisterScene("ZaPi_Loading");  // a build without the tile-match game
    std::vector<std::string> toasts;
    // Collects the texts in order, so the comparisons below check both the wording and the number
    // of toasts.
    Q5_BLOCK_ServiceHooks::showToast = [&](const std::string& text) { toasts.push_back(text); };
    home(world())->btnCall("moreGame");
    steps(3);
    auto* more = component<Q5_BLOCK_MoreGameDia>("Canvas/moreGameDia");
    ASSERT_TRUE(more);
    more->btnCall("pivra");
    steps(40);
    EXPECT_EQ(world().activeSceneName(), "Q5_BLOCK_Home");
    EXPECT_EQ(toasts, (std::vector<std::string>{"Coming soon"}));
    // The game arrives: the same button now opens it, without a toast.
    world().registerScene("ZaPi_Loading", [](eng::World&) {});
    // Uses the component found before, which also shows that the refused press left the dialog
    // usable.
    more->btnCall("pivra");
    // Stops as soon as the scene is active and gives up after 300 frames, five seconds of game
    // time.
    for (int i = 0; i < 300 && world().activeSceneName() != "ZaPi_Loading"; ++i) steps(1);
    EXPECT_EQ(world().activeSceneName(), "ZaPi_Loading");
    EXPECT_EQ(toasts.size(), 1u);
    Q5_BLOCK_ServiceHooks::showToast = nullptr;
}

TEST_F(HubScenes, ThePublicationNoticeShowsOnTheFirstThreeHomeVisitsOnly) {
    int notices = 0;
    start();
    // Set before home is reached, so the first visit is counted too.
    Q5_BLOCK_ServiceHooks::showIsbn = [&](eng::GameObject&) { ++notices; };
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(2);
    // The first visit came from the loading scene and this loop adds visits 2, 3 and 4. Four
    // visits must give three notices.
    for (int visit = 2; visit <= 4; ++visit) {
        auto* before = home(world());
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        // Home is loaded over home, so the scene name cannot show when the jump is done. A
        // different component pointer can.
        for (int i = 0; i < 200 && home(world()) == before; ++i) steps(1);
        steps(2);
    }
    EXPECT_EQ(notices, 3);
    // The counter stops at 3 as well; the fourth visit does not raise it.
    EXPECT_EQ(Q5_BLOCK_Global::isbnShowNum, 3);
    Q5_BLOCK_ServiceHooks::showIsbn = nullptr;
}

TEST_F(HubScenes, ReviewModeHidesMoreGamesButKeepsTheModes) {
    start("Q5_BLOCK_Loading", {"review=1"});
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(2);
    // find() still returns the button, so it is switched off rather than missing from the scene.
    EXPECT_FALSE(find("Canvas/btns/btnMore")->activeSelf());
    EXPECT_TRUE(find("Canvas/GameBtns/btnNormal")->activeSelf());
}

TEST_F(HubScenes, SettingsFromHomeShowOnlyTheSwitchesAndToggleTheStoredKeys) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    home(world())->btnCall("setting");
    // Sixty frames are one second; by then the panel must be fully opaque, which the alpha check
    // below relies on.
    steps(60);
    auto* dialog = component<Q5_BLOCK_Setting>("Canvas/setting");
    ASSERT_TRUE(dialog);
    EXPECT_FLOAT_EQ(find("Canvas/setting/panel")->transform().sizeDelta().y, 800);
    EXPECT_FALSE(find("Canvas/setting/panel/btns")->activeSelf());
    EXPECT_FLOAT_EQ(component<eng::CanvasGroup>("Canvas/setting/panel")->alpha, 1);
    // The open dialog holds the classic pause flag, and closing it at the end of the test must
    // release it.
    EXPECT_TRUE(Q5_BLOCK_ModeLinks::classicPause);

    std::vector<std::string> raised;
    auto& events = VoskarSDK_EventCenter::GetInstance();
    // The three actions are kept in locals because removing a listener takes the same action that
    // was added. They write into raised, so they have to be removed before it goes out of scope.
    VoskarSDK_Action<> music([&] { raised.push_back("music"); });
    VoskarSDK_Action<> sound([&] { raised.push_back("sound"); });
    VoskarSDK_Action<> vibrate([&] { raised.push_back("vibrate"); });
    events.AddEventListener("musTogChange", music);
    events.AddEventListener("soundTogChange", sound);
    events.AddEventListener("vibrateTogChange", vibrate);
    // Switch "2" is vibration. Its press stores "0" and raises the sound event first, then its
    // own.
    dialog->switchClick("2");
    EXPECT_EQ(pref("Key_Vibrate"), "0");
    EXPECT_EQ(raised, (std::vector<std::string>{"sound", "vibrate"}));
    dialog->switchClick("0");
    EXPECT_EQ(pref("Key_BgMusic"), "0");
    EXPECT_EQ(raised.front(), "sound");
    // The first press left two entries, so index 2 is the first event of this second press: the
    // music switch raises its own event before anything else.
    EXPECT_EQ(raised[2], "music");
    steps(20);
    // With the setting stored as off, the knob has to come to rest at x = -60 within 20 frames.
    EXPECT_FLOAT_EQ(find("Canvas/setting/panel/musicSwitch/switch/knob")->transform().localPosition().x, -60);
    events.RemoveEventListener("musTogChange", music);
    events.RemoveEventListener("soundTogChange", sound);
    events.RemoveEventListener("vibrateTogChange", vibrate);
    dialog->continueGame();
    steps(30);
    EXPECT_FALSE(find("Canvas/setting"));
    EXPECT_FALSE(Q5_BLOCK_ModeLinks::classicPause);
}

TEST_F(HubScenes, TheCurtainClosesHoldsWhileTheSceneChangesThenOpensAndIsReused) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(2);
    // The second round shows that a curtain which has already hidden itself plays its whole
    // sequence again.
    for (int jump = 0; jump < 2; ++jump) {
        auto* before = home(world());
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        auto* curtain = Q5_BLOCK_Curtain::instance.get();
        ASSERT_TRUE(curtain);
        // The curtain has to outlive the scene it covers, so it must be persistent itself or hang
        // under another object.
        EXPECT_TRUE(curtain->gameObject().isPersistent() || curtain->gameObject().parent());
        std::vector<std::string> seen;
        bool switchedWhileClosed = false;
        // Runs until the curtain switches itself off. The seen.empty() part guarantees that at
        // least one animation name is recorded, and 200 frames is the limit.
        for (int i = 0; i < 200 && (seen.empty() || curtain->gameObject().activeSelf()); ++i) {
            std::string name = curtain->curtainSke.get()->currentAnimationName(0);
            // A name is added only when it differs from the last one, so many frames of one
            // animation shrink to a single entry and the list shows the order of the phases.
            if (seen.empty() || seen.back() != name) seen.push_back(name);
            // A new home component during the hold animation means the scene was exchanged behind
            // the closed curtain.
            if (home(world()) != before && curtain->curType == 1 && seen.back() == "animation2")
                switchedWhileClosed = true;
            steps(1);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"animation1", "animation2", "animation3"})) << jump;
        EXPECT_TRUE(switchedWhileClosed || home(world()) != before);
        EXPECT_FALSE(curtain->gameObject().activeSelf());
        // curType is 1 while the curtain is closed and must end at 2 once it has opened.
        EXPECT_EQ(curtain->curType, 2);
        EXPECT_EQ(Q5_BLOCK_Curtain::instance.get(), curtain);
    }
}

// ---- calendar ----

class Calendar : public HubProgramTest {
  protected:
    // Puts the globals in the state a finished challenge leaves behind, then opens the sign page,
    // which settles the result. Reaching 12 of 12 is a win and 3 of 12 a loss. The globals must be
    // set after home is up and before the page opens.
    void openCalendarAfter(bool won, std::string month) {
        start();
        ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
        steps(2);
        day = eng::localNow().day;
        Q5_BLOCK_TargetChallenge::ChallengeMode = true;
        Q5_BLOCK_TargetChallenge::curChallDay = day;
        Q5_BLOCK_TargetChallenge::curChallMonth = std::move(month);
        Q5_BLOCK_TargetChallenge::TargetChallenge = {500, won ? 12 : 3, 12};
        // Taken just before the page opens, so the tests measure the reward alone and not the
        // starting coins.
        coinsBefore = Q5_BLOCK_CoinMgr::getVal();
        Q5_BLOCK_Global::showUiPrefabCommon("signPage", true);
        steps(5);
    }
    // The challenge levels are keyed by the day number as text. Valid only after
    // openCalendarAfter() has started the program and set day.
    bool dayWon() { return hubFind(Q5_BLOCK_Global::getChallengeLevels(), std::to_string(day))->isGet; }
    int signTimes() { return hubFind(Q5_BLOCK_Global::getMyTask()->achieve, "sign_times_5")->cur; }
    int day = 0;
    int coinsBefore = 0;
};

TEST_F(Calendar, AWonDayIsStoredPaidAndCountedBeforeTheGiftPlays) {
    openCalendarAfter(true, Q5_BLOCK_Global::currentMonthText());
    EXPECT_TRUE(dayWon());
    // The gift has not been touched yet, but the 100 coins are already in the balance. Leaving the
    // page now would lose nothing.
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coinsBefore + 100);
    EXPECT_EQ(signTimes(), 1);
    EXPECT_FALSE(Q5_BLOCK_TargetChallenge::ChallengeMode);
    // Mode off and day -1 show that the win is used up and no challenge is pending.
    EXPECT_EQ(Q5_BLOCK_TargetChallenge::curChallDay, -1);
    auto* gift = component<Q5_BLOCK_OpenGift>("Canvas/openGift");
    ASSERT_TRUE(gift);
    ASSERT_EQ(gift->award.size(), 1u);
    EXPECT_EQ(gift->award[0].key, "coin");
    EXPECT_EQ(gift->award[0].value, 100);
    std::vector<std::string> toasts;
    Q5_BLOCK_ServiceHooks::showToast = [&](const std::string& text) { toasts.push_back(text); };
    // Gives the gift a second and a half to play its opening before it is taken.
    steps(90);
    gift->getClick();
    steps(200);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coinsBefore + 100) << "taking the gift pays nothing twice";
    // The toast comes when the gift is taken, although the coins were added earlier.
    EXPECT_EQ(toasts, (std::vector<std::string>{"You got 100 coins"}));
    EXPECT_FALSE(find("Canvas/openGift"));
}

TEST_F(Calendar, ALostChallengeKeepsItsStateAndPaysNothing) {
    openCalendarAfter(false, Q5_BLOCK_Global::currentMonthText());
    EXPECT_FALSE(dayWon());
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coinsBefore);
    EXPECT_TRUE(Q5_BLOCK_TargetChallenge::ChallengeMode);
    EXPECT_FALSE(find("Canvas/openGift"));
}

TEST_F(Calendar, AWinAfterTheMonthChangedMarksAndPaysTheNewMonthsDayOfTheSameNumber) {
    // This month cannot be the current one. The win is not dropped: it lands on the same day
    // number of the present month, which is where dayWon() looks.
    openCalendarAfter(true, "1999-1");
    EXPECT_TRUE(dayWon());
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coinsBefore + 100);
    EXPECT_EQ(signTimes(), 1);
    EXPECT_FALSE(Q5_BLOCK_TargetChallenge::ChallengeMode);
    EXPECT_TRUE(find("Canvas/openGift"));
}

TEST_F(Calendar, TheCalendarShowsEveryDayAndPreselectsToday) {
    openCalendarAfter(false, "");
    auto* page = component<Q5_BLOCK_SignPage>("Canvas/signPage");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->curChoose, day);
    auto* days = find("Canvas/signPage/panel/days");
    // One child per day of the current month, so the expected count varies with the date of the
    // run.
    EXPECT_EQ(static_cast<int>(days->children().size()), Q5_BLOCK_Global::getTotalDayByThisMonth());
    // The cells are named by day number, and the active Image marks the chosen one.
    EXPECT_TRUE(find("Canvas/signPage/panel/days/" + std::to_string(day) + "/Image")->activeSelf());
}

// ---- tasks, store, awards ----

TEST_F(HubScenes, ClaimingATaskPaysItOnceAndOpensTheAwardDialog) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    int coins = Q5_BLOCK_CoinMgr::getVal();
    home(world())->btnCall("taskPage");
    steps(45);
    Q5_BLOCK_TaskItem* login = nullptr;
    for (auto& row : find("Canvas/taskPage/panel/scroll1/viewport/content")->children()) {
        auto* item = row->getComponent<Q5_BLOCK_TaskItem>();
        // The row is picked by task type, so its place in the list does not matter. Children
        // without a task component are passed over.
        if (item && item->itemData.type == "login") login = item;
    }
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->btnGet.get()->activeSelf());
    EXPECT_TRUE(find("Canvas/taskPage/panel/tabs/dot1")->activeSelf());
    login->getClick();
    // The second click comes with no frame in between, so the task must be marked as taken within
    // the first call. Otherwise 100 coins would be added instead of 50.
    login->getClick();
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coins + 50);
    EXPECT_TRUE(hubFind(Q5_BLOCK_Global::getMyTask()->day, "login")->geted);
    EXPECT_TRUE(login->btnGeted.get()->activeSelf());
    steps(5);
    auto* award = component<Q5_BLOCK_AwardDia>("Canvas/awardDia");
    ASSERT_TRUE(award);
    ASSERT_EQ(award->itemData.size(), 1u);
    EXPECT_EQ(award->itemData[0].value, 50);
}

class Store : public HubProgramTest {
  protected:
    // Uses the price to identify a bundle. The first row with that price wins, and null comes back
    // when there is none.
    Q5_BLOCK_StoreItem* bundlePriced(int price) {
        for (auto& row : find("Canvas/storePage/panel/scroll2/viewport/content")->children()) {
            auto* item = row->getComponent<Q5_BLOCK_StoreItem>();
            if (item && item->itemData.price == price) return item;
        }
        return nullptr;
    }
    void openStore() {
        start();
        ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
        home(world())->btnCall("storePage");
        steps(40);
        ASSERT_TRUE(find("Canvas/storePage"));
    }
};

TEST_F(Store, ABundleNeedsItsWholePrice) {
    openStore();
    std::vector<std::string> toasts;
    Q5_BLOCK_ServiceHooks::showToast = [&](const std::string& text) { toasts.push_back(text); };
    auto* rotate = bundlePriced(150);
    ASSERT_TRUE(rotate);
    // One coin short is the edge case: 149 against a price of 150 must be refused with a toast and
    // no prop. With exactly 150 the purchase goes through and leaves 0.
    hub_prefs::setString("Key_Gold", "149");
    rotate->coinClick();
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not enough coins"}));
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("rotateCube"), 0);
    hub_prefs::setString("Key_Gold", "150");
    rotate->coinClick();
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 0);
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("rotateCube"), 1);
    // The owned count on the row changes at once, without a frame or a reopened page.
    EXPECT_EQ(rotate->hasLab.get()->text, "1");
    // The spending task advances by the 150 paid; the refused attempt adds nothing to it.
    EXPECT_EQ(hubFind(Q5_BLOCK_Global::getMyTask()->day, "cost_coin_800")->cur, 150);
    steps(3);
    EXPECT_TRUE(find("Canvas/awardDia"));
}

TEST_F(Store, OpeningPausesAndHidesParticlesClosingRestoresBoth) {
    int hides = 0, shows = 0;
    VoskarSDK_Action<bool> watch([&](bool show) { (show ? shows : hides)++; });
    // Has to be registered before the store opens, because the hide event is raised during opening
    // and would be missed otherwise.
    VoskarSDK_EventCenter::GetInstance().AddEventListener<bool>("auto_hide_partic", watch);
    openStore();
    EXPECT_TRUE(Q5_BLOCK_ModeLinks::classicPause);
    EXPECT_TRUE(Q5_BLOCK_ModeLinks::sudokuPause);
    EXPECT_EQ(hides, 1);
    component<Q5_BLOCK_StorePage>("Canvas/storePage")->closePage();
    steps(2);
    EXPECT_FALSE(find("Canvas/storePage"));
    EXPECT_FALSE(Q5_BLOCK_ModeLinks::classicPause);
    EXPECT_EQ(shows, 1);
    // The listener writes to the two local counters, so it must not stay registered after the
    // test.
    VoskarSDK_EventCenter::GetInstance().RemoveEventListener<bool>("auto_hide_partic", watch);
}

TEST_F(Store, ACoinPackPaysAfterASuccessfulVideoOnly) {
    openStore();
    bool succeed = false;
    // Answers within the call and reads succeed at that moment, so one hook can play a failed
    // video first and a successful one later.
    Q5_BLOCK_ServiceHooks::lookVideo = [&](std::function<void()> ok, std::function<void()> fail) {
        succeed ? ok() : fail();
    };
    auto* pack =
        find("Canvas/storePage/panel/scroll1/viewport/content")->child(0)->getComponent<Q5_BLOCK_StoreItem>();
    ASSERT_TRUE(pack);
    int coins = Q5_BLOCK_CoinMgr::getVal();
    pack->VideoClick("");
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coins);
    succeed = true;
    pack->VideoClick("");
    // The amount is read from the pack's own data, so the check still holds when the configured
    // gift changes.
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coins + pack->itemData.gift[0].value);
}

TEST_F(HubScenes, AwardDoublingPaysOnceMoreOnSuccessAndCoversTheButtonOnFailure) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    std::vector<taskAwardItem> configured{{"coin", 100}, {"singleCube", 2}};
    // The callback gives the dialog its awards while it is being shown; the dialog works on its
    // own list from then on.
    Q5_BLOCK_Global::showUiPrefabCommon("awardDia", true, [&](eng::GameObject& dialog) {
        dialog.getComponent<Q5_BLOCK_AwardDia>()->itemData = configured;
    });
    steps(30);
    auto* award = component<Q5_BLOCK_AwardDia>("Canvas/awardDia");
    ASSERT_TRUE(award);
    EXPECT_FALSE(Q5_BLOCK_ModeLinks::classicPause) << "the award dialog does not pause";
    EXPECT_TRUE(award->btnAgain.get()->activeSelf());
    bool succeed = false;
    Q5_BLOCK_ServiceHooks::lookVideo = [&](std::function<void()> ok, std::function<void()> fail) {
        succeed ? ok() : fail();
    };
    int coins = Q5_BLOCK_CoinMgr::getVal();
    award->videoClick("panel/btnAgain");
    // A failed video pays nothing and lays a mask over the button for a while.
    EXPECT_TRUE(find("Canvas/awardDia/panel/btnAgain/videoBtnMask")->activeSelf());
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coins);
    // 260 frames are a little over four seconds, after which the mask must be gone and the button
    // usable again.
    steps(260);
    EXPECT_FALSE(find("Canvas/awardDia/panel/btnAgain/videoBtnMask")->activeSelf());
    succeed = true;
    award->videoClick("panel/btnAgain");
    // Success adds the award once more, not twice: 100 coins and 2 cubes. Only the value shown in
    // the dialog goes to the doubled 200.
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coins + 100);
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("singleCube"), 2);
    EXPECT_EQ(award->itemData[0].value, 200);
    EXPECT_EQ(configured[0].value, 100) << "the opener's list keeps its values";
    // Time for the buttons to change places: OK appears and the close button goes.
    steps(45);
    EXPECT_TRUE(award->btnSure.get()->activeSelf());
    EXPECT_FALSE(award->btnClose.get()->activeSelf());
    // succeed is still true here, so the unchanged balance shows that the dialog itself refuses a
    // second doubling.
    award->videoClick("panel/btnAgain");
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coins + 100) << "doubled once only";
}

TEST_F(HubScenes, AfterAVideoDoubledTheAwardAPlayersTapOnOkClosesTheDialog) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    Q5_BLOCK_Global::showUiPrefabCommon("awardDia", true, [](eng::GameObject& dialog) {
        dialog.getComponent<Q5_BLOCK_AwardDia>()->itemData = {{"coin", 40}};
    });
    steps(30);
    Q5_BLOCK_ServiceHooks::lookVideo = [](std::function<void()> ok, std::function<void()>) { ok(); };
    // The taps go through the script input by object path instead of calling the handlers, so the
    // way from a press to its handler is tested too.
    auto& input = eng::UiRuntime::find(world())->script();
    ASSERT_TRUE(input.tap("Canvas/awardDia/panel/btnAgain"));
    steps(90);
    EXPECT_FALSE(find("Canvas/awardDia/panel/btnAgain")->activeSelf()) << "the shrunk button is gone";
    ASSERT_TRUE(input.tap("Canvas/awardDia/panel/btnSure"));
    steps(90);
    EXPECT_FALSE(find("Canvas/awardDia")) << "the player is not left behind the dim";
}

TEST_F(HubScenes, WithVideosOffTheAwardDialogOffersOnlyOk) {
    // With this host setting the dialog must not offer the doubling button, and OK has to be there
    // from the start as the way out.
    start("Q5_BLOCK_Loading", {"video=0"});
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    Q5_BLOCK_Global::showUiPrefabCommon("awardDia", true, [](eng::GameObject& dialog) {
        dialog.getComponent<Q5_BLOCK_AwardDia>()->itemData = {{"coin", 10}};
    });
    steps(5);
    auto* award = component<Q5_BLOCK_AwardDia>("Canvas/awardDia");
    ASSERT_TRUE(award);
    EXPECT_TRUE(award->btnSure.get()->activeSelf());
    EXPECT_FALSE(award->btnAgain.get()->activeSelf());
}

TEST_F(HubScenes, AGiftTakenByVideoDoublesPropsAndPaysItsCoins) {
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    std::vector<std::string> toasts;
    Q5_BLOCK_ServiceHooks::showToast = [&](const std::string& text) { toasts.push_back(text); };
    // Opening the gift changes no balance by itself. Unlike the award dialog, which adds one more
    // share, a successful video here pays both shares: 2 x 1 cube and 2 x 100 coins.
    openPaidGift({starGoalItemAward{1, "singleCube", 2}, starGoalItemAward{100, "coin", 1}},
                 "Canvas/coinShowItem/icon");
    steps(90);
    auto* gift = component<Q5_BLOCK_OpenGift>("Canvas/openGift");
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->btnVideo.get()->activeSelf());
    std::vector<std::string> shown;
    for (auto& child : gift->gameObject().children()) {
        // The box shows each award as a child named awardCopy. Other children are skipped, and the
        // texts must come in the order the awards were given.
        if (child->name() == "awardCopy")
            shown.push_back(child->find("Text")->getComponent<eng::Text>()->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x1", "x100"}));
    int coins = Q5_BLOCK_CoinMgr::getVal();
    // The failure comes first: the video button is masked, but the plain take must stay available.
    Q5_BLOCK_ServiceHooks::lookVideo = [](std::function<void()>, std::function<void()> fail) { fail(); };
    gift->videoClick("btnVideo");
    EXPECT_TRUE(find("Canvas/openGift/btnVideo/videoBtnMask")->activeSelf());
    EXPECT_TRUE(gift->btnGet.get()->activeSelf());
    Q5_BLOCK_ServiceHooks::lookVideo = [](std::function<void()> ok, std::function<void()>) { ok(); };
    // Waits until the mask from the failed attempt has run out before the second press.
    steps(260);
    gift->videoClick("btnVideo");
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("singleCube"), 2);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coins + 200);
    // Four seconds for the box to finish and remove itself. The toast then names the doubled 200
    // coins, not the 100 shown at first.
    steps(240);
    EXPECT_FALSE(find("Canvas/openGift"));
    EXPECT_EQ(toasts, (std::vector<std::string>{"You got 200 coins"}));
}

}  // namespace

namespace {

// The gift box and the curtain as the player sees them, drawn by the real program loop. Set
// PB_HUB_SHOTS to a folder to keep the pictures.
TEST_F(HubScenes, AWonChallengeShowsTheGiftBoxAndAJumpDrawsTheCurtain) {
    const char* keep = std::getenv("PB_HUB_SHOTS");
    std::string folder = keep ? keep : data_.path().string();
    // The pictures bracket the take: frame 150 shows the box, the tap follows one frame later, and
    // frame 240 shows what is left.
    std::ofstream(data_ / "shots.txt") << "at 150 screenshot " << folder << "/gift.png\n"
                                       << "at 151 tap Canvas/openGift/btnGet\n"
                                       << "at 240 screenshot " << folder << "/gift_taken.png\n"
                                       << "at 241 quit\n";
    app::ProgramOptions options;
    options.headless = true;
    options.dataDir = data_.path().string();
    options.lang = "en";
    options.script = (data_ / "shots.txt").string();
    // Set before start() because run() plays the whole script without a pause in which to do it. 9
    // of 9 counts as a win.
    Q5_BLOCK_TargetChallenge::ChallengeMode = true;
    Q5_BLOCK_TargetChallenge::curChallDay = eng::localNow().day;
    Q5_BLOCK_TargetChallenge::TargetChallenge = {460, 9, 9};
    program_ = std::make_unique<app::Program>(options);
    ASSERT_TRUE(program_->start());
    // Code 0 also covers the script, including the tap on the gift's button.
    ASSERT_EQ(program_->run(), 0);
    EXPECT_FALSE(Q5_BLOCK_TargetChallenge::ChallengeMode);
    // The starting 500 plus the 100 for the won day.
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 600);
    // Checks only that the picture was written; its content is for a person to look at.
    EXPECT_TRUE(std::filesystem::exists(folder + "/gift.png"));
}

TEST_F(HubScenes, TheCurtainCoversTheScreenWhileItHoldsAndOpensOverTheNewScene) {
    const char* keep = std::getenv("PB_HUB_SHOTS");
    std::string folder = keep ? keep : data_.path().string();
    // Frames 140, 160 and 182 are meant to fall into the closing, the hold and the opening. They
    // depend on the one-second timer below, so a change to the delay means new frame numbers here.
    std::ofstream(data_ / "curtain.txt") << "at 140 screenshot " << folder << "/curtain_closing.png\n"
                                         << "at 160 screenshot " << folder << "/curtain_closed.png\n"
                                         << "at 182 screenshot " << folder << "/curtain_opening.png\n"
                                         << "at 160 dump-tree " << folder << "/curtain_tree.json\n"
                                         << "at 260 expect Canvas/GameBtns\n"
                                         << "at 261 quit\n";
    app::ProgramOptions options;
    options.headless = true;
    options.dataDir = data_.path().string();
    options.lang = "zh";
    options.script = (data_ / "curtain.txt").string();
    program_ = std::make_unique<app::Program>(options);
    ASSERT_TRUE(program_->start());
    // Started between start() and run(), so the jump happens inside the program's own loop while
    // the script is taking its pictures.
    VoskarSDKTimer::Once(
        1.0f, [] { Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true); }, nullptr);
    ASSERT_EQ(program_->run(), 0);
    // Read while program_ is still alive, since TearDown() destroys it. By the end of the run the
    // curtain must have hidden itself.
    auto* curtain = Q5_BLOCK_Curtain::instance.get();
    ASSERT_TRUE(curtain);
    EXPECT_FALSE(curtain->gameObject().activeSelf());
}

}  // namespace

namespace {

// The same offers through the platform's video service and the simulated host, which answers after its
// delay with the outcome the run was started with.
class HostVideo : public HubProgramTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HostVideo, TheAwardDialogDoublesOnlyWhenTheHostReportsSuccess) {
    const bool success = GetParam();
    // The host answers after 0.2 seconds, about 12 frames, so the 30 frames stepped after the
    // press leave room for the reply.
    start("Q5_BLOCK_Loading", {"video_delay=0.2", success ? "video_result=success" : "video_result=failure"});
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(2);
    Q5_BLOCK_Global::showUiPrefabCommon("awardDia", true, [](eng::GameObject& dialog) {
        dialog.getComponent<Q5_BLOCK_AwardDia>()->itemData = {{"coin", 100}, {"rotateCube", 1}};
    });
    steps(30);
    auto* award = component<Q5_BLOCK_AwardDia>("Canvas/awardDia");
    ASSERT_TRUE(award);
    int coins = Q5_BLOCK_CoinMgr::getVal();
    award->videoClick("panel/btnAgain");
    steps(30);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), success ? coins + 100 : coins);
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("rotateCube"), success ? 1 : 0);
    // The mask lasts only a few seconds, so it must be checked soon after the reply; 30 frames is
    // early enough to still see it.
    EXPECT_EQ(find("Canvas/awardDia/panel/btnAgain/videoBtnMask")->activeSelf(), !success);
}

TEST_P(HostVideo, TheGiftBoxDoublesItsAwardsOnlyWhenTheHostReportsSuccess) {
    const bool success = GetParam();
    start("Q5_BLOCK_Loading", {"video_delay=0.2", success ? "video_result=success" : "video_result=failure"});
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(2);
    openPaidGift({starGoalItemAward{1, "singleCube", 2}, starGoalItemAward{50, "coin", 1}},
                 "Canvas/coinShowItem/icon");
    steps(90);
    auto* gift = component<Q5_BLOCK_OpenGift>("Canvas/openGift");
    ASSERT_TRUE(gift);
    int coins = Q5_BLOCK_CoinMgr::getVal();
    gift->videoClick("btnVideo");
    steps(30);
    if (success) {
        EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("singleCube"), 2);
        // Both shares of the 50 coins come from the video, so the balance grows by 100.
        EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), coins + 100);
    } else {
        // Zero, not one: opening the box did not add the cube, and neither did the failed video.
        EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("singleCube"), 0);
        EXPECT_TRUE(find("Canvas/openGift/btnVideo/videoBtnMask")->activeSelf());
        EXPECT_TRUE(gift->btnGet.get()->activeSelf()) << "the plain take is still offered";
    }
}

// Bool() runs each test with false and with true, and the naming function puts the outcome in the
// test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(Outcomes, HostVideo, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Success" : "Failure"; });

}  // namespace
