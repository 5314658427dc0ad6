// The level list page on the real templates: where it scrolls to, the 32 recycled buttons, which levels can
// be pressed and what a press does.
#include "blockmodes/common/block_level_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "blockmodes/common/block_level_pages.h"
#include "blockmodes/common/block_mode_i18n.h"
#include "blockmodes/common/block_mode_store.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "framework/framework_components.h"
#include "framework/ui_grey_out.h"

namespace {

// The mode is reached through a function that returns a reference to a shared object, so whatever
// a test sets on it stays until it is set back.
struct ModeCase {
    const char* name;
    BlockLevelMode& (*mode)();
    const char* page;
};

const ModeCase kModes[] = {
    {"target", &block_level_modes::target, "Q5_BTarget/prefab/levelPage"},
    {"puzzle", &block_level_modes::puzzle, "Q5_BPuzzle/prefab/levelPage"},
    {"saveWood", &block_level_modes::saveWood, "Q5_BSaveWood/prefab/levelPage"},
};

class LevelPage : public ::testing::Test {
  protected:
    // Component types are registered before any page is instantiated, because the templates are
    // built from them. Stored progress is wiped first so that no earlier run decides the playable
    // level.
    void SetUp() override {
        eng::preferences().deleteAll();
        world = std::make_unique<eng::World>(TEST_SOURCE_DIR "/resources");
        eng::installTweens(*world);
        eng::registerUiComponents();
        VoskarSDK_RegisterFrameworkComponents();
        UiGreyOut::registerType();
        registerBlockModeI18nComponents();
        registerBlockLevelPages();
        canvas = world->instantiate(nlohmann::json{{"name", "Canvas"}, {"rect", {{"size", {720, 1280}}}}});
    }
    void TearDown() override {
        for (const auto& c : kModes) {
            // The restart callbacks set by the press test capture its local variables by
            // reference; leaving one in the shared mode would let a later test call into a dead
            // stack frame.
            c.mode().restart = nullptr;
            c.mode().curLevel = 1;
        }
        world.reset();
        eng::preferences().deleteAll();
    }
    // Progress is stored before the page is instantiated, since the page works out the playable
    // level while opening. An empty string stores nothing, so an earlier record stays in force
    // unless the caller has cleared it. The result is null when the template cannot be created.
    BlockLevelPage* open(const ModeCase& c, const std::string& won = "") {
        if (!won.empty()) block_store::setString(c.mode().progressKey, won);
        auto* object = world->instantiate(c.page, canvas);
        steps(2);
        return object ? object->getComponent<BlockLevelPage>() : nullptr;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world->step(1.0f / 60.0f);
    }
    // Finds a level among the recycled buttons, so it returns null for a level whose row is not
    // near the current scroll position.
    static BlockLevelItem* itemFor(BlockLevelPage& page, int level) {
        for (auto& handle : page.itemList)
            if (auto* item = handle.get(); item && item->levelNum == level) return item;
        return nullptr;
    }
    // Every button stands for the level its place in the list shows: row r, column c is level 4r + c + 1.
    static void expectNumbersMatchPlaces(BlockLevelPage& page, const BlockLevelMode& mode) {
        // Collects the numbers met so far; a repeated one means a button was moved without being
        // renumbered.
        std::set<int> seen;
        for (auto& handle : page.itemList) {
            auto* item = handle.get();
            ASSERT_NE(item, nullptr);
            const auto at = item->transform().localPosition();
            // Positions fall as rows go down, so the distance is measured from the first row's y.
            // Rounding absorbs float error before the comparison: row 2, column 1 must show 2 * 4
            // + 1 + 1 = 10.
            const int row =
                static_cast<int>(std::lround((BlockLevelPage::kFirstY - at.y) / BlockLevelPage::kRowPitch));
            const int col = static_cast<int>(std::lround((at.x - mode.firstX) / mode.columnPitch));
            EXPECT_EQ(item->levelNum, row * 4 + col + 1);
            EXPECT_GE(item->levelNum, 1);
            EXPECT_LE(item->levelNum, mode.maxLevel);
            EXPECT_EQ(item->lab->text, std::to_string(item->levelNum));
            EXPECT_TRUE(seen.insert(item->levelNum).second) << "two buttons show " << item->levelNum;
        }
    }

    std::unique_ptr<eng::World> world;
    eng::GameObject* canvas = nullptr;
};

TEST_F(LevelPage, ScrollsToThePlayableLevelFromTheStoredProgress) {
    struct Case {
        const char* won;
        int lockLevel;
        float position;
    };
    // Beyond the eighth level the position is 1 - (lockLevel - 8) / 5000. A count above the 5000
    // levels is cut to 5000, giving a playable level of 5001, one past the end. The text 1e9 is
    // refused whole: reading just its leading 1 would have given level 2.
    const Case cases[] = {
        {"", 1, 1.0f},                                     // nothing won: the list stays at the top
        {"7", 8, 1.0f},                                    // the first eight playable levels keep it there
        {"20", 21, 0.9974f},                               // 1 - 13 / 5000
        {"2500", 2501, 0.5014f}, {"5000", 5001, 0.0014f},  // all won: 1 - 4993 / 5000, near the end
        {"-3", 1, 1.0f},  // damaged records neither lock everything nor run past the end
        {"1e9", 1, 1.0f},        {"987654321", 5001, 0.0014f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        // Needed because the case with an empty string writes no record and would otherwise see
        // that of the case before.
        eng::preferences().deleteAll();
        auto* page = open(kModes[0], c.won);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(block_level_modes::target().lockLevel, c.lockLevel);
        EXPECT_NEAR(page->lockScrollPosition(), c.position, 1e-4);
        // Thirty steps are half a second, enough for the tween to finish before the real scroll
        // position is compared.
        steps(30);  // the 0.3 s tween
        EXPECT_NEAR(page->scroll->verticalNormalizedPosition(), c.position, 1e-3);
        page->closePage();
        steps(1);
    }
}

TEST_F(LevelPage, BuildsThirtyTwoButtonsWithTheNewTagOnThePlayableLevel) {
    for (const auto& c : kModes) {
        SCOPED_TRACE(c.name);
        auto* page = open(c, "2");
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->itemList.size(), 32u);
        // Four buttons share a row of height 170, so 5000 levels make 1250 rows and a content
        // height of 212500.
        EXPECT_EQ(page->content->transform().sizeDelta().y, static_cast<float>(c.mode().maxLevel / 4) * 170);
        expectNumbersMatchPlaces(*page, c.mode());
        for (auto& handle : page->itemList) {
            auto* item = handle.get();
            // Two levels won make level 3 the playable one: it alone has the tag, and the buttons
            // up to it can be pressed.
            EXPECT_EQ(item->newTag->activeSelf(), item->levelNum == 3);
            EXPECT_EQ(item->getComponent<eng::Button>()->enabled(), item->levelNum <= 3);
            EXPECT_NEAR(item->transform().localScale().x, 0.76f, 1e-6);
        }
        page->closePage();
        steps(1);
    }
}

// Scrolling the whole list down and back up: every frame the buttons stand for the levels at their places,
// never past either end, and the ends hold the first and the last 32 levels.
TEST_F(LevelPage, RecyclingKeepsNumbersWithinTheListAtEveryScrollPosition) {
    for (const auto& c : kModes) {
        SCOPED_TRACE(c.name);
        auto* page = open(c);
        ASSERT_NE(page, nullptr);
        // Lets the opening tween end first, as it would otherwise move the list against the
        // positions set below.
        steps(30);
        auto* view = page->scroll.get();
        const float height = page->content->transform().sizeDelta().y;
        // The step is a share of the whole height, so a frame moves the content by up to 900
        // units, about 5.3 rows of 170. A height of 212500 takes 237 frames for one pass.
        const float step = 900.0f / height;  // more than one jump a frame at times
        auto glide = [&](float from, float to) {
            const int frames = static_cast<int>(std::ceil(std::abs(to - from) / step));
            for (int i = 1; i <= frames; ++i) {
                view->setVerticalNormalizedPosition(from + (to - from) * static_cast<float>(i) / frames);
                // Removes leftover scroll velocity, so the list stays where this frame put it.
                view->stopMovement();
                steps(1);
                expectNumbersMatchPlaces(*page, c.mode());
                // A failed ASSERT in the helper leaves just the helper, so the loop has to look
                // for the failure itself; without this one fault would be reported again on each
                // remaining frame.
                if (HasFailure()) return;
            }
            steps(20);  // the buttons catch up one jump a frame
        };
        glide(1.0f, 0.0f);
        expectNumbersMatchPlaces(*page, c.mode());
        std::vector<int> levels;
        for (auto& handle : page->itemList) levels.push_back(handle->levelNum);
        // The check above has shown 32 different numbers, none over the maximum, so a smallest
        // value of maxLevel - 31 means exactly the last 32 levels: 4969 to 5000 in a list of 5000.
        EXPECT_EQ(*std::min_element(levels.begin(), levels.end()), c.mode().maxLevel - 31);
        glide(0.0f, 1.0f);
        levels.clear();
        for (auto& handle : page->itemList) levels.push_back(handle->levelNum);
        EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 32);
        page->closePage();
        steps(1);
    }
}

// With 1000 levels won the list opens around level 1001, so buttons on both sides of the limit are
// present: 996 keeps full size and 1001 is drawn at 0.85.
TEST_F(LevelPage, JewelNumbersFromOneThousandOnAreDrawnSmaller) {
    auto* page = open(kModes[0], "1000");
    ASSERT_NE(page, nullptr);
    // Four seconds cover the tween and also the frames the recycled buttons need to catch up after
    // a long scroll.
    steps(240);
    auto* below = itemFor(*page, 996);
    auto* above = itemFor(*page, 1001);
    ASSERT_NE(below, nullptr);
    ASSERT_NE(above, nullptr);
    EXPECT_FLOAT_EQ(below->lab->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(above->lab->transform().localScale().x, 0.85f);
}

TEST_F(LevelPage, PressingALevelStartsItUnlessItIsTheOneBeingPlayed) {
    struct Case {
        int current;
        int pressed;
        int restarts;
        int currentAfter;
        bool closes;
    };
    // With four levels won, level 5 is playable and 6 is still dark.
    const Case cases[] = {
        {3, 3, 0, 3, true},   // the level being played: the page only closes
        {3, 1, 1, 1, true},   // an earlier one
        {1, 5, 1, 5, true},   // the playable one
        {1, 6, 0, 1, false},  // a dark one does nothing
    };
    for (const auto& m : kModes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(m.name) + " pressing " + std::to_string(c.pressed));
            int restarts = 0;
            eng::GameObject* restartedOn = nullptr;
            // Replaces the real restart with a recorder, so the test sees how often it is called
            // and on which object without starting a game.
            m.mode().restart = [&](eng::GameObject& on) {
                ++restarts;
                restartedOn = &on;
            };
            m.mode().curLevel = c.current;
            auto* page = open(m, "4");
            ASSERT_NE(page, nullptr);
            auto* item = itemFor(*page, c.pressed);
            ASSERT_NE(item, nullptr);
            item->getComponent<eng::Button>()->click();
            steps(1);
            EXPECT_EQ(restarts, c.restarts);
            if (restarts) {
                // The restart must receive the page's parent, since the page itself is closing.
                EXPECT_EQ(restartedOn, canvas);
            }
            EXPECT_EQ(m.mode().curLevel, c.currentAfter);
            EXPECT_EQ(canvas->find("levelPage") == nullptr, c.closes);
            // The dark level leaves its page open; it is removed by hand so that the search by
            // name in the next case cannot find it.
            if (auto* left = canvas->find("levelPage")) world->destroy(left);
            steps(1);
        }
    }
}

}  // namespace
