// The save-the-wood scene in a headless program: boards won through the controller's own move steps, the
// level-complete dialog's payments, the hint, the skip, the tutorial and refused levels.
#include <gtest/gtest.h>

#include <cmath>

#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/rules/wood_solver.h"
#include "blockmodes/savewood/savewood_block_item.h"
#include "blockmodes/savewood/savewood_game.h"
#include "blockmodes/savewood/savewood_game_ui.h"
#include "blockmodes/savewood/savewood_gameover.h"
#include "blockmodes/savewood/savewood_global.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_dia_base.h"
#include "tests/app/hub_fixture.h"

namespace {

// Every test begins with open(), which boots the program to the hub's home scene, writes the
// preferences, jumps into the game and sets the game pointer that board(), slide() and win() use.
// From then on the views are the source of truth: board() turns them into solver records, the
// solver returns moves as indices into that snapshot, and slide() plays each one through the
// controller. The program advances only by steps(), so each check depends on how many frames were
// stepped before it. Results are read from preferences, the static game state, the object tree and
// the collected toasts.
class SaveWoodScene : public HubProgramTest {
  protected:
    // The tutorial counts as done unless `tutorial` is set.
    void open(const std::map<std::string, std::string>& store = {}, std::vector<std::string> host = {},
              bool tutorial = false) {
        // The preferences are written once the home scene is up and before the jump, so the game
        // scene starts from them: a stored cleared level of 5, for example, opens level 6.
        start("Q5_BLOCK_Loading", std::move(host));
        ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
        if (!tutorial) eng::preferences().setString("KAVU_bool_record", R"({"VOPR_game_guide":true})");
        // Written after the tutorial record, so an entry given by the test under the same key
        // replaces it.
        for (const auto& [key, value] : store) eng::preferences().setString(key, value);
        Q5_BLOCK_Global::JumpScene("Q5_BSaveWood_Game", false);
        ASSERT_TRUE(stepUntilScene("Q5_BSaveWood_Game"));
        steps(120);
        game = Q5_BSaveWood_Game::instance;
        ASSERT_TRUE(game);
        // Hooked up last, so toasts holds only the texts shown after the scene has opened.
        Q5_BLOCK_ServiceHooks::showToast = [this](const std::string& text) { toasts.push_back(text); };
    }

    // The woods still on the board, where they rest now, and their views.
    struct Board {
        std::vector<savewood::WoodRecord> woods;
        std::vector<Q5_BSaveWood_BlockItem*> views;
    };
    // Index i in woods and views means the same wood, which lets a move's wood number from the
    // solver pick the view to drag. Take a new board after a wood is removed or a level starts; an
    // old one still lists the former views.
    Board board() const {
        Board out;
        for (auto* view : game->woods()) {
            // Inactive views are left out of both lists, so an index here can differ from the
            // index in game->woods().
            if (!view->gameObject().activeSelf()) continue;
            savewood::WoodRecord wood = view->record();
            const savewood::WoodBox box = view->box();
            // Inverts the layout: centre minus half gives the wood's left edge, 5 is its inset in
            // the cell, and the rest is whole cells. A left edge at 2 * kWoodWidth + 5 gives
            // column 2. Rounding absorbs float error that truncation would turn into the cell
            // before.
            wood.col = static_cast<int>(std::lround((box.centre.x - box.half.x - 5) / savewood::kWoodWidth));
            // The board's y grows upwards while rows count downwards, so the centre is negated
            // first; the top edge is then measured down from the board's top.
            wood.row = static_cast<int>(std::lround((-box.centre.y - box.half.y - 5) / savewood::kWoodWidth));
            out.woods.push_back(wood);
            out.views.push_back(view);
        }
        return out;
    }

    // Plays one cell move as the drag handlers would: the slide, then the release.
    void slide(Q5_BSaveWood_BlockItem& wood, int cells) {
        // Positive cells mean right for a horizontal wood and down for a vertical one. Down is
        // negative y, so a vertical move of 2 cells is passed on as -2 * kWoodWidth.
        const float offset = savewood::kWoodWidth * static_cast<float>(cells);
        if (wood.isHeng())
            game->checkMoveTo(wood, Q5_BSaveWood_Game::IDIRE::HENG, offset);
        else
            game->checkMoveTo(wood, Q5_BSaveWood_Game::IDIRE::SU, -offset);
        // The exit is tested while the hero is still where the slide left it, before woodMoveEnd
        // handles the release.
        if (wood.isHero()) game->checkGameover(wood);
        eng::PointerEventData event;
        game->woodMoveEnd(wood, event);
        steps(12);
    }

    // The solver's moves, each as one drag; the hero's last drag carries it out.
    void win() {
        // One snapshot serves the whole solution: each move carries its own from and to, so the
        // difference stays right as long as every earlier slide reached its cell. An unsolvable
        // board ends only this helper, not the calling test, so callers check for the dialog
        // afterwards.
        const Board now = board();
        const savewood::WoodSolution solution = savewood::solveLevel(now.woods);
        ASSERT_TRUE(solution.solved());
        for (const savewood::WoodMove& move : solution.path)
            slide(*now.views[move.wood], move.to - move.from);
    }

    Q5_BSaveWood_Gameover* dialog() { return component<Q5_BSaveWood_Gameover>("Canvas/gameover"); }
    std::string text(const std::string& path) {
        // A missing label yields a marker that fails the comparison with a readable message
        // instead of dereferencing null.
        auto* label = component<eng::Text>(path);
        return label ? label->text : "<none>";
    }

    Q5_BSaveWood_Game* game = nullptr;
    std::vector<std::string> toasts;
};

// The coins run 100, then 150 with the first clear's 50, then 350: the video adds the 200 that
// lift the award to 250, not another 250.
TEST_F(SaveWoodScene, FirstClearPaysFiftyWhenTheDialogOpensAndTheVideoMakesItTwoHundredFifty) {
    open({{"Key_Gold", "100"}}, {"video_delay=0.2", "video_result=success"});
    win();
    steps(40);
    ASSERT_TRUE(dialog());
    // Stored with the dialog's opening, before the celebration ends or any button shows.
    EXPECT_EQ(pref("VOPR_cur_level"), "1");
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 150);
    // The preference holds the highest cleared level, while curLevel has already moved on to the
    // one to play next.
    EXPECT_EQ(Q5_BSaveWood_Global::curLevel, 2);
    steps(150);
    EXPECT_EQ(text("Canvas/gameover/panel/award/value"), "50");
    ASSERT_TRUE(find("Canvas/gameover/panel/btns/btnVideo")->activeInHierarchy());
    dialog()->btnCall("video");
    steps(120);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 350);
    EXPECT_EQ(text("Canvas/gameover/panel/award/value"), "250");
    EXPECT_FALSE(find("Canvas/gameover/panel/btns/btnVideo")->activeSelf());
    dialog()->btnCall("next");
    steps(240);
    EXPECT_FALSE(find("Canvas/gameover"));
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 350) << "leaving shows the coins, it does not pay them again";
    EXPECT_FALSE(Q5_BSaveWood_Global::isPause) << "level 2 is on the board";
    EXPECT_EQ(text("Canvas/top/level"), "Level 2");
}

TEST_F(SaveWoodScene, AFailedVideoKeepsTheAwardAndTheButtons) {
    open({{"Key_Gold", "100"}}, {"video_delay=0.2", "video_result=failure"});
    win();
    steps(200);
    ASSERT_TRUE(dialog());
    dialog()->btnCall("video");
    steps(60);
    // 100 plus the 50 paid at the opening; the failed video neither adds to it nor takes it back.
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 150);
    EXPECT_FALSE(dialog()->readyHide);
    EXPECT_TRUE(find("Canvas/gameover/panel/btns/btnVideo")->activeSelf());
}

TEST_F(SaveWoodScene, TheLoopingCelebrationAdvancesTheLevelOnce) {
    open();
    win();
    steps(40);
    ASSERT_TRUE(dialog());
    // The looping animation completes again and again; the dialog is decided by the first completion.
    steps(600);
    // Called once more by hand, so a repeated completion is certain to be tested. A second advance
    // would leave curLevel at 3.
    dialog()->onAnimationComplete();
    EXPECT_EQ(Q5_BSaveWood_Global::curLevel, 2);
    EXPECT_EQ(pref("VOPR_cur_level"), "1");
}

TEST_F(SaveWoodScene, ReplayingAClearedLevelPaysNothingAndOffersNoVideo) {
    open({{"VOPR_cur_level", "5"}, {"Key_Gold", "100"}});
    EXPECT_EQ(Q5_BSaveWood_Global::curLevel, 6);
    // Level 3 lies below the stored 5, so it counts as already cleared; replayCall() then loads
    // whatever curLevel names.
    Q5_BSaveWood_Global::curLevel = 3;
    game->replayCall();
    steps(120);
    EXPECT_FALSE(find("Canvas/btnNext")->activeSelf()) << "no skip below the highest cleared level";
    win();
    steps(200);
    ASSERT_TRUE(dialog());
    EXPECT_FALSE(find("Canvas/gameover/panel/award")->activeSelf());
    EXPECT_FALSE(find("Canvas/gameover/panel/btns/btnVideo")->activeSelf());
    EXPECT_EQ(pref("VOPR_cur_level"), "5");
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 100);
    // Winning still leads on from 3 to 4, although the stored level stays at 5.
    EXPECT_EQ(Q5_BSaveWood_Global::curLevel, 4);
}

TEST_F(SaveWoodScene, MovesCountOnlyWhenADropLiesMoreThanAHundredUnitsAway) {
    open();
    // Level 1 is solved in two moves: the first is a wood off the hero's road.
    const Board now = board();
    // The first move's wood must not be the hero, because the steps below leave out checkGameover.
    const auto solution = savewood::solveLevel(now.woods);
    ASSERT_EQ(solution.moves, 2);
    const int cells = solution.path[0].to - solution.path[0].from;
    Q5_BSaveWood_BlockItem& view = *now.views[solution.path[0].wood];
    const eng::Vec3 rest = view.gameObject().transform().localPosition();
    // Less than a hundred units: snapped back, not counted.
    auto* item = &view;
    // 60 units in the direction the solver found free, so the snap back comes from the short
    // distance and not from a neighbour in the way.
    const float small = 60.0f * static_cast<float>(cells > 0 ? 1 : -1);
    game->checkMoveTo(*item, item->isHeng() ? Q5_BSaveWood_Game::IDIRE::HENG : Q5_BSaveWood_Game::IDIRE::SU,
                      item->isHeng() ? small : -small);
    eng::PointerEventData event;
    game->woodMoveEnd(*item, event);
    steps(12);
    EXPECT_EQ(Q5_BSaveWood_Global::curStep, 0);
    EXPECT_EQ(view.gameObject().transform().localPosition().x, rest.x);
    EXPECT_EQ(view.gameObject().transform().localPosition().y, rest.y);
    EXPECT_FALSE(find("Canvas/stage/endLogo")->activeSelf());
    // The wood is back on its starting cell, so the cell count taken from the solver's first move
    // still holds.
    slide(view, cells);
    EXPECT_EQ(Q5_BSaveWood_Global::curStep, 1);
    EXPECT_EQ(text("Canvas/top/steps/value"), "1");
    EXPECT_TRUE(find("Canvas/stage/endLogo")->activeSelf()) << "the road is clear";
}

struct HintCase {
    const char* name;
    int coins;
    int props;
    // Also decides whether a toast is expected: one is shown exactly when no wood is removed.
    bool removes;
    int coinsAfter;
    int propsAfter;
};

class SaveWoodHint : public SaveWoodScene, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SaveWoodHint, RemovesTheBlockingWoodAndPaysWithAPropFirst) {
    const HintCase& c = GetParam();
    open({{"Key_Gold", std::to_string(c.coins)},
          {"HOMBA_props", "{\"hint\":" + std::to_string(c.props) + "}"}});
    // At least one wood must block the hero, or the hint would have nothing to take and the size
    // check below would wrap below zero.
    const auto road = game->getWoodsOnRoad();
    ASSERT_FALSE(road.empty());
    game->hintFun();
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), c.coinsAfter) << "paid before the wood fades";
    game->hintFun();  // a second press while the wood fades takes nothing more
    steps(60);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), c.coinsAfter);
    EXPECT_EQ(Q5_BSaveWood_Global::getPropNumByKey("hint", 0), c.propsAfter);
    EXPECT_EQ(game->getWoodsOnRoad().size(), c.removes ? road.size() - 1 : road.size());
    EXPECT_EQ(toasts.empty(), c.removes);
}

// The price is 50 coins: 120 leaves 70, 50 leaves 0, and 49 is refused untouched. With 2 props in
// hand one is used and the 120 coins stay.
INSTANTIATE_TEST_SUITE_P(Payments, SaveWoodHint,
                         ::testing::Values(HintCase{"coins", 120, 0, true, 70, 0},
                                           HintCase{"prop", 120, 2, true, 120, 1},
                                           HintCase{"exactPrice", 50, 0, true, 0, 0},
                                           HintCase{"tooPoor", 49, 0, false, 49, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveWoodScene, SkipCostsFiftyStoresTheLevelAndStartsTheNext) {
    open({{"Key_Gold", "50"}});
    find("Canvas")->getComponent<Q5_BSaveWood_GameUI>()->btnClick("next");
    steps(30);
    auto* skip = component<Q5_BLOCK_DiaBase>("Canvas/skipDia");
    ASSERT_TRUE(skip);
    // The button only opens the dialog; confirming it is what pays and skips.
    skip->Sure();
    steps(60);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 0);
    EXPECT_EQ(pref("VOPR_cur_level"), "1");
    EXPECT_EQ(Q5_BSaveWood_Global::curLevel, 2);
    EXPECT_EQ(text("Canvas/top/level"), "Level 2");
    // Without the price: the toast, nothing paid.
    find("Canvas")->getComponent<Q5_BSaveWood_GameUI>()->btnClick("next");
    steps(30);
    component<Q5_BLOCK_DiaBase>("Canvas/skipDia")->Sure();
    steps(30);
    // The list is never cleared, so a single toast also shows that the paid skip raised none.
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Q5_BSaveWood_Global::curLevel, 2);
}

TEST_F(SaveWoodScene, RefusedLevelsGoBackToTheLevelPage) {
    open();
    struct Case {
        const char* name;
        int level;
        const char* text;  // empty: the level's own file
    };
    const Case cases[] = {
        {"past the last file", 2401, ""},
        {"two woods on one cell", 1, "0,2,1,1,2 1,1,0,0,2"},
        {"not a number", 1, "0,2,1,1,2 3,x,0,0,2"},
    };
    for (const Case& c : cases) {
        Q5_BSaveWood_Global::curLevel = c.level;
        // Two ways in: a given text is planted in levelData and built directly, while an empty one
        // lets replayCall() load the level by its number.
        if (*c.text) {
            game->levelData = c.text;
            game->initStage();
        } else {
            game->replayCall();
        }
        steps(10);
        EXPECT_TRUE(find("Canvas/levelPage")) << c.name;
        EXPECT_TRUE(Q5_BSaveWood_Global::isPause) << c.name;
        EXPECT_TRUE(game->woods().empty()) << c.name;
        // Removed at once, so the next case cannot pass by finding this case's page.
        if (auto* page = find("Canvas/levelPage")) world().destroyImmediate(page);
    }
}

TEST_F(SaveWoodScene, TheTutorialBoardsComeFirstAndTheLastOneStartsLevelOne) {
    open({}, {}, true);
    ASSERT_EQ(game->guideIndex, 0);
    EXPECT_TRUE(find("Canvas/top/skip")->activeSelf());
    // Read before playing, because guideIndex drops to -1 once the last board is won.
    const int boards = game->guideSteps();
    ASSERT_GT(boards, 1);
    for (int k = 0; k < boards; ++k) {
        ASSERT_EQ(game->guideIndex, k);
        // A negative move count means no solution. The solver is asked only while something blocks
        // the hero.
        if (!game->getWoodsOnRoad().empty() && savewood::solveLevel(board().woods).moves < 0) {
            game->hintFun();  // a board made for the hint: free in the tutorial
            // The wood must have faded out and gone inactive before win() takes its snapshot, or
            // the solver would still see it.
            steps(60);
        }
        win();
        steps(120);
    }
    EXPECT_EQ(game->guideIndex, -1);
    EXPECT_TRUE(Q5_BLOCK_Global::getBool("VOPR_game_guide"));
    // Neither the wins nor the free hints of the tutorial may change the balance.
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), Q5_BLOCK_CoinMgr::kStartingCoins);
    EXPECT_FALSE(find("Canvas/top/skip")->activeSelf());
    EXPECT_EQ(text("Canvas/top/level"), "Level 1");
}

}  // namespace
