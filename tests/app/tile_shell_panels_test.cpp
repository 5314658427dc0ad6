// The tile-match shell's panels in a headless program on the module's home: the tutorial panel's pages and
// demonstrations, the level page's star animation that plays once, the check-in claimed once a day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "app/program.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/clock.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "framework/check_data.h"
#include "framework/common_init.h"
#include "framework/timer.h"
#include "framework/ui_manager.h"
#include "tests/app/program_run.h"
#include "tests/support/temp_folder.h"
#include "tilematch/screens/check_panel.h"
#include "tilematch/screens/guide_panel.h"
#include "tilematch/screens/level_page.h"
#include "tilematch/screens/set_panel.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/skin_data.h"

namespace {

namespace fs = std::filesystem;

// Fixture that runs the program inside the test process and advances it frame by frame by hand, so
// a test can call a panel's own methods and read its state between two frames. Panels are opened
// through the UI manager, not by tapping the home's buttons.
class TileShellPanels : public ::testing::Test {
  protected:
    TileShellPanels() : data_("tile_shell_panels") {}
    void SetUp() override {
        // Both resets are static calls on state that outlives a fixture, so a test must not start
        // on what an earlier one in the same process left behind.
        VoskarSDKTimer::Reset();
        VoskarSDK_CommonInit::ResetProcessState();
    }
    void TearDown() override {
        // The program goes first, while the fixed clock and the process state it ran with are
        // still in place; only then are those put back for the next test.
        program_.reset();
        eng::setClockOverride(std::nullopt);
        VoskarSDK_CommonInit::ResetProcessState();
    }
    // The module's home over a store seeded with `store`.
    void start(const program_test::StoreValues& store = {}) {
        // The store has to be on disk before the program is built on the same folder, because the
        // program starts from what it finds there.
        program_test::seedStore(data_.path(), store);
        app::ProgramOptions options;
        options.headless = true;
        options.scene = ZaPi_GlobeSceneVal::home;
        options.dataDir = data_.path().string();
        options.lang = "en";
        options.seed = 3;
        // A fixed noon keeps the day from changing during a run, which the once-a-day check-in
        // depends on.
        options.hostSettings = {"clock=2026-12-29T12:00"};
        program_ = std::make_unique<app::Program>(options);
        ASSERT_TRUE(program_->start());
        // At 60 frames a second this is half a second for the home to come up.
        steps(30);
    }
    eng::World& world() { return program_->world(); }
    void steps(int frames) {
        // The frame number carries on across calls and is never restarted: start() uses frames 1
        // to 30, so the next step runs frame 31.
        for (int i = 0; i < frames; ++i) program_->runFrame(frame_++);
    }
    // Shows the panel, runs half a second and returns what the show callback received, or null if
    // the callback has not run by then. Callers that use the pointer check it first.
    template <class T>
    T* open(const char* name) {
        T* shown = nullptr;
        VoskarSDK_UIManager::GetInstance().ShowPanel<T>(name, [&](T& panel) { shown = &panel; });
        steps(30);
        return shown;
    }
    eng::GameObject* find(const std::string& path) { return world().find(path); }
    // False means either that no object has this path or that it, or a parent, is inactive; the
    // two are not told apart.
    bool shown(const std::string& path) {
        eng::GameObject* object = find(path);
        return object && object->activeInHierarchy();
    }

    // Declared before the program so that it is destroyed after it: the folder outlives the
    // program that uses it.
    eng::test::TempFolder data_;
    std::unique_ptr<app::Program> program_;
    int frame_ = 1;
};

TEST_F(TileShellPanels, TheTutorialPanelPagesThroughItsFourDemonstrations) {
    start();
    auto* panel = open<ZaPi_UIGuideManager>(ZaPi_GlobePanelVal::guidePanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentIndex(), 0);
    EXPECT_FALSE(shown("Canvas/guidePanel/Window/btn_last"));
    EXPECT_TRUE(shown("Canvas/guidePanel/Window/btn_next"));
    EXPECT_TRUE(shown("Canvas/guidePanel/Window/finger"));
    ASSERT_EQ(panel->tiles().size(), 18u);
    // The basic move: the finger taps tiles into the bar, and three equal tiles vanish from it.
    steps(420);
    // How many triples have vanished after seven seconds is left open, but tiles may only go in
    // threes: 3 or 6 pass, 4 does not.
    const auto gone =
        std::count_if(panel->tiles().begin(), panel->tiles().end(), [](const auto& t) { return t.gone; });
    EXPECT_GE(gone, 3);
    EXPECT_EQ(gone % 3, 0);
    // Calling the handler directly bypasses the hidden button, so this checks the index's own
    // lower bound.
    panel->buttonCallback("last");  // nothing before the first page
    EXPECT_EQ(panel->CurrentIndex(), 0);

    panel->buttonCallback("next");  // undo: four tiles of four faces start in the bar
    steps(20);
    EXPECT_EQ(panel->CurrentIndex(), 1);
    EXPECT_FALSE(shown("Canvas/guidePanel/Window/finger"));
    std::vector<int> faces;
    // The bar holds indices into tiles(), so each one is looked up to get its face.
    for (int index : panel->bar()) faces.push_back(panel->tiles()[static_cast<std::size_t>(index)].face);
    // std::unique only drops neighbouring repeats, hence the sort. Faces 2, 5, 2, 1 would sort to
    // 1, 2, 2, 5 and return an iterator before the end, failing the check below.
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(faces.size(), 4u);
    EXPECT_EQ(std::unique(faces.begin(), faces.end()), faces.end());

    panel->buttonCallback("next");
    panel->buttonCallback("next");  // shuffle: the faces change and each is still on three tiles
    EXPECT_EQ(panel->CurrentIndex(), 3);
    EXPECT_FALSE(shown("Canvas/guidePanel/Window/btn_next"));
    steps(75);
    // With 18 tiles and three to a face, this comes to six different faces.
    std::map<int, int> counts;
    for (const auto& tile : panel->tiles()) ++counts[tile.face];
    for (const auto& [face, count] : counts) EXPECT_EQ(count, 3) << face;
    panel->buttonCallback("next");  // nothing past the last page
    EXPECT_EQ(panel->CurrentIndex(), 3);
}

TEST_F(TileShellPanels, TheTutorialTilesShowTheChosenThemesFaces) {
    start({{"ZaPiskinData_curThemeId", "2"}});
    auto* panel = open<ZaPi_UIGuideManager>(ZaPi_GlobePanelVal::guidePanel);
    ASSERT_NE(panel, nullptr);
    const int set = ZaPi_SkinData::cubeSetOf(ZaPi_SkinData::getCurSkinConfig(2));
    // If themes 2 and 0 shared a cube set, the sprite check below would pass even for a panel that
    // ignored the chosen theme.
    ASSERT_NE(set, ZaPi_SkinData::cubeSetOf(ZaPi_SkinData::getCurSkinConfig(0)));
    for (int page = 0; page < 4; ++page) {
        steps(40);
        for (const auto& tile : panel->tiles()) {
            // An empty tile object gives a null face, so the test fails on the assertion instead
            // of dereferencing null.
            eng::GameObject* face = tile.object.get() ? tile.object.get()->find("face") : nullptr;
            ASSERT_NE(face, nullptr);
            const auto* image = face->getComponent<eng::UiImage>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite, "cube_img" + std::to_string(set) + "_" + std::to_string(tile.face))
                << "page " << page;
            EXPECT_GE(tile.face, 1);
            EXPECT_LE(tile.face, 6);
        }
        panel->buttonCallback("next");
    }
}

// Level 2 of map 1 won for the first time with two stars: its stars light one by one on the first page
// built after, then at once.
TEST_F(TileShellPanels, AFirstWinsStarsLightOneByOneOnceAndAtOnceAfter) {
    start({{"ZaPiFirstToGame", "1"},
           {"ZaPicurrentLevel", R"({"level":2,"mapID":1})"},
           {"ZaPiOpenInfo", R"({"1":true,"2":true,"3":true})"},
           {"ZaPiOpenMapInfo", R"({"1":true})"},
           {"ZaPistarInfo", R"({"1":{"levelStar":{"1":3,"2":2,"3":0},"mapStar":5}})"},
           {"ZaPitotleStar", "5"},
           {"ZaPihaveNoPlayLevel", "2"},
           {"ZaPiunlockNewLevelInfo", R"({"dotLevel":2,"isShow":false})"}});
    // Counts the stars whose first child is active. A level without a stars object gives -1, so it
    // can't be mistaken for a level with no star lit.
    auto litStars = [this](int level) {
        int lit = 0;
        eng::GameObject* stars =
            find("Canvas/levelPage/Window/scroll/viewport/grid/level" + std::to_string(level) + "/stars");
        if (!stars) return -1;
        for (const auto& star : stars->children())
            if (!star->children().empty() && star->children()[0]->activeSelf()) ++lit;
        return lit;
    };
    // open() isn't used here: the page needs its InitInfo call, and open()'s 30 frames would
    // already run past the first star at 0.4 s.
    VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_selectLevelPanel>(
        ZaPi_GlobePanelVal::levelPage, [](ZaPi_selectLevelPanel& page) { page.InitInfo(5, 30, 1); });
    steps(12);  // 0.2 s: not yet
    EXPECT_EQ(litStars(1), 3);
    EXPECT_EQ(litStars(2), 0);
    steps(60);  // past 0.4 s and 0.7 s
    EXPECT_EQ(litStars(2), 2);
    // The flag seeded as false is now stored as true, which marks level 2's animation as played.
    EXPECT_EQ(eng::preferences().getString("ZaPiunlockNewLevelInfo"), R"({"dotLevel":2,"isShow":true})");
    EXPECT_FALSE(shown("Canvas/levelPage/Window/scroll/viewport/grid/level3/stars"));  // open, not played
    EXPECT_TRUE(shown("Canvas/levelPage/Window/scroll/viewport/grid/level4/lock"));
    VoskarSDK_UIManager::GetInstance().HidePanel(ZaPi_GlobePanelVal::levelPage);
    steps(30);
    VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_selectLevelPanel>(
        ZaPi_GlobePanelVal::levelPage, [](ZaPi_selectLevelPanel& page) { page.InitInfo(5, 30, 1); });
    // Two frames are far short of 0.4 s, so two lit stars here can't come from a replayed
    // animation.
    steps(2);
    EXPECT_EQ(litStars(2), 2);
}

// The pause panel is the settings panel without its switches: it names the level being played.
TEST_F(TileShellPanels, ThePausePanelShowsTheLevelAndTheSettingsPanelTheSwitches) {
    // Only vibration is seeded, so the sound switch below shows its default, on.
    start({{"Key_Vibrate", "0"}});
    ZaPi_GlobeVal::ZaPi_mapID = 2;
    ZaPi_GlobeVal::ZaPi_level = 7;
    // One panel class serves both names; the name passed decides which variant is shown.
    open<ZaPi_SetPanel>(ZaPi_GlobePanelVal::pausePanel);
    auto* label = find("Canvas/pausePanel/Window/lab_level");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getComponent<eng::Text>()->text.find("2-7"), std::string::npos);
    VoskarSDK_UIManager::GetInstance().HidePanel(ZaPi_GlobePanelVal::pausePanel);
    steps(30);
    open<ZaPi_SetPanel>(ZaPi_GlobePanelVal::setPanel);
    auto* vibrate = find("Canvas/setPanel/Window/RowVibrate/TogVibrate");
    auto* sound = find("Canvas/setPanel/Window/RowSound/TogSound");
    ASSERT_TRUE(vibrate && sound);
    EXPECT_FALSE(vibrate->getComponent<eng::Toggle>()->isOn());
    EXPECT_TRUE(sound->getComponent<eng::Toggle>()->isOn());
    sound->getComponent<eng::Toggle>()->setIsOn(false);
    // No frame runs between the switch and this read, so the change must be stored at once.
    EXPECT_EQ(eng::preferences().getString("Key_Sound"), "0");
}

TEST_F(TileShellPanels, TheCheckInPaysTodaysCoinsOnceAndRefusesOtherDays) {
    // No check-in is seeded, so day 1 is the one that can be claimed.
    start({{"Key_Gold", "450"}});
    auto* panel = open<ZaPi_CheckPanel>(ZaPi_GlobePanelVal::checkPanel);
    ASSERT_NE(panel, nullptr);
    panel->Check(3, 1);  // not today's day
    EXPECT_EQ(eng::preferences().getString("Key_Gold"), "450");
    panel->Check(1, 1);
    EXPECT_EQ(eng::preferences().getString("Key_Gold"), "460");  // stored before the coins fly
    EXPECT_FALSE(shown("Canvas/checkinPanel/Window/btnDouble"));
    panel->Check(1, 2);  // a second claim the same day
    // Two seconds let the coin animation finish, so gold added late by either claim would show up
    // in the total.
    steps(120);
    EXPECT_EQ(eng::preferences().getString("Key_Gold"), "460");
    EXPECT_TRUE(VoskarSDK_CheckData::isCheckToday);
}

}  // namespace
