// The nine-grid game-over dialog on its real template: the best it stores, the award it fixes as it opens
// (so leaving at once pays it whole) and the coins it stores when the player leaves.
#include "blockmodes/ninegrid/sudoku_gameover.h"

#include <gtest/gtest.h>

#include <memory>

#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/ninegrid/sudoku_global.h"
#include "blockmodes/ninegrid/sudoku_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_runtime.h"
#include "framework/framework_components.h"
#include "framework/ui_grey_out.h"
#include "hub/hub_registry.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_dia_base.h"

namespace {

// Gives a test a fresh world with a 720 x 1280 canvas and empty preferences. The score reaches the
// dialog through the static curScore, which outlives the world, so TearDown sets it back to 0.
class SudokuGameover : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::preferences().deleteAll();
        world = std::make_unique<eng::World>(TEST_SOURCE_DIR "/resources");
        // Registration comes before the first instantiate, so the component types are known when
        // objects are built from JSON or from the prefab.
        eng::installTweens(*world);
        eng::registerUiComponents();
        VoskarSDK_RegisterFrameworkComponents();
        UiGreyOut::registerType();
        registerHubComponents();
        registerSudokuScene(*world);
        canvas = world->instantiate(nlohmann::json{{"name", "Canvas"}, {"rect", {{"size", {720, 1280}}}}});
    }
    void TearDown() override {
        Q5_BSudoku_Global::curScore = 0;
        Q5_BLOCK_DiaBase::resetOpenCount();
        world.reset();
        eng::preferences().deleteAll();
    }
    // Sets the score and a stub archive before creating the dialog, because the dialog works out
    // its award as it opens and the test wants to see the archive emptied. Returns null when the
    // prefab or its component is missing, which the caller asserts on.
    Q5_BSudoku_Gameover* open(int score) {
        Q5_BSudoku_Global::curScore = score;
        block_store::setString(Q5_BSudoku_Global::localKey::GAME_ARCHIVE, "{\"saved\":1}");
        auto* object = world->instantiate("Q5_BSudoku/prefab/gameover", canvas);
        // The test looks the dialog up under this name when it clears up between cases.
        if (object) object->setName("gameover");
        steps(2);
        return object ? object->getComponent<Q5_BSudoku_Gameover>() : nullptr;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world->step(1.0f / 60.0f);
    }
    std::unique_ptr<eng::World> world;
    eng::GameObject* canvas = nullptr;
};

TEST_F(SudokuGameover, FixesTheAwardAndTheBestAsItOpensAndPaysThemOnAnEarlyRestart) {
    struct Case {
        int score;
        const char* storedBest;
        int award;
        bool newBest;
        const char* bestAfter;
    };
    const Case cases[] = {
        {100, "0", 0, true, "100"},     // 0.5 goes to the even 0
        {300, "300", 2, false, "300"},  // 1.5 -> 2; equal to the best is no new best
        {500, "900", 2, false, "900"},  // 2.5 -> 2
        {700, "", 4, true, "700"},      // 3.5 -> 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The cases share one world and one store, so the best and the coins left by the previous
        // case are wiped before new ones are written.
        eng::preferences().deleteAll();
        block_store::setString("Key_Gold", "10");
        // An empty string leaves the key unset, as before a first finished game; 700 then counts
        // as a new best.
        if (*c.storedBest) block_store::setString(Q5_BSudoku_Global::localKey::BSET_SCORE, c.storedBest);
        auto* dialog = open(c.score);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->awardNum, c.award);
        EXPECT_EQ(dialog->newBest, c.newBest);
        // Read before a button is pressed: opening alone has to store the best and empty the
        // archive.
        EXPECT_EQ(block_store::getString(Q5_BSudoku_Global::localKey::BSET_SCORE), c.bestAfter);
        EXPECT_EQ(block_store::getString(Q5_BSudoku_Global::localKey::GAME_ARCHIVE), "");
        // Long before the numbers have rolled.
        dialog->restartGame();
        // No frame has run since restartGame, so the balance cannot depend on the animation. A
        // score of 300 gives 10 + 2 = 12.
        EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 10 + c.award) << "the coins are stored before they fly";
        dialog->backHome();  // a second press while the coins fly pays nothing more
        // Ninety frames are 1.5 seconds of world time, in which a late second payment would show
        // in the balance read next.
        steps(90);
        EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 10 + c.award);
        // The dialog may have been destroyed during those frames, so it is looked up again by name
        // and the old pointer is not used.
        if (auto* left = canvas->find("gameover")) world->destroy(left);
        steps(1);
    }
}

}  // namespace
