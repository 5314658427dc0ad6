// The picture-puzzle scene run in-process by the program: drops, the hint, the skip dialog, the
// level-complete dialog and bad level numbers, checked on the scene's objects and the store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

#include "app/program.h"
#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/picturepuzzle/puzzle_basket_item.h"
#include "blockmodes/picturepuzzle/puzzle_game.h"
#include "blockmodes/picturepuzzle/puzzle_game_ui.h"
#include "blockmodes/picturepuzzle/puzzle_gameover.h"
#include "blockmodes/picturepuzzle/puzzle_global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_dia_base.h"

namespace {

namespace fs = std::filesystem;

// Owns a Program that the tests step by hand: start() seeds the store and brings the scene up,
// frames() moves time on, and game() and find() reach into the live scene. Nothing moves between
// calls to frames(), so animations need enough frames before their result is checked.
class PuzzleScene : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pb_puzzle_scene_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The program goes first, since its store lives in the folder removed next.
        program.reset();
        fs::remove_all(dir);
    }

    // Starts the scene on a store holding `values` (the tutorial counts as done unless given).
    void start(std::map<std::string, std::string> values, std::vector<std::string> host = {}) {
        // try_emplace leaves a value given by the test alone, so a test can still ask for the
        // tutorial.
        values.try_emplace("KAVU_bool_record", R"({"KAVUPZ_game_guide":true})");
        eng::preferences().open(dir);
        for (const auto& [key, value] : values) eng::preferences().setString(key, value);
        // The program opens the same folder itself, so the seeded store is closed before it
        // starts.
        eng::preferences().close();
        app::ProgramOptions options;
        options.headless = true;
        options.scene = "Q5_BPuzzle_Game";
        options.seed = 3;
        options.lang = "en";
        // About a billion frames, far more than a test steps through, so the frame limit does not
        // end the program.
        options.frames = 1 << 30;
        options.dataDir = dir.string();
        options.hostSettings = std::move(host);
        program = std::make_unique<app::Program>(options);
        ASSERT_TRUE(program->start());
        // Gives the scene time to load and lay out its pieces before a test touches them.
        frames(30);
        ASSERT_NE(game(), nullptr);
    }

    // The counter is kept in the fixture and is not set back by start(), so frame numbers keep
    // rising when one test starts several programs.
    void frames(int count) {
        for (int i = 0; i < count; ++i) program->runFrame(++frame);
    }

    Q5_BPuzzle_Game* game() const { return Q5_BPuzzle_Game::instance; }
    eng::GameObject* find(const std::string& path) const { return program->world().find(path); }

    // Collects the active direct children that carry a piece component, in child order. A handle
    // whose object is gone gives an empty list.
    std::vector<Q5_BPuzzle_BasketItem*> piecesUnder(const eng::Handle<eng::GameObject>& parent) const {
        std::vector<Q5_BPuzzle_BasketItem*> out;
        if (auto* p = parent.get())
            for (const auto& child : p->children())
                if (child->activeSelf())
                    if (auto* piece = child->getComponent<Q5_BPuzzle_BasketItem>()) out.push_back(piece);
        return out;
    }
    // A piece's parent decides where it counts: under basketContent it is in the basket, under
    // stageWrap it is on the stage.
    std::vector<Q5_BPuzzle_BasketItem*> basket() const { return piecesUnder(game()->basketContent); }
    std::vector<Q5_BPuzzle_BasketItem*> onStage() const { return piecesUnder(game()->stageWrap); }

    // Holds the piece as a finger would, its matrix origin over stage cell `origin`, and lets it go.
    void drop(Q5_BPuzzle_BasketItem& piece, puzzle::Cell origin) {
        // Cell centres are worked out in the space of stageWrap's parent, and transformPoint below
        // turns the result into a world position.
        eng::GameObject* container = game()->stageWrap->parent();
        const float w = game()->woodWidth;
        const eng::Vec2 centre = puzzle::cellCentre(origin, w);
        // Taking the anchor off puts the matrix's origin cell, not the piece's middle, over the
        // wanted cell. With the centre at (50, 50) and an anchor of (30, -30) the piece goes to
        // (20, 80).
        const eng::Vec2 at{centre.x - piece.anchor().x, centre.y - piece.anchor().y};
        piece.gameObject().transform().setParent(&game()->basketContent->transform(), true);
        piece.gameObject().transform().setLocalScale({puzzle::kDragScale, puzzle::kDragScale, 1});
        piece.gameObject().transform().setPosition(container->transform().transformPoint({at.x, at.y, 0}));
        // Calls the game's drop handler directly, without touch events, then runs 40 frames so
        // that the piece can settle on the stage or back in the basket.
        game()->dragEndCall(piece);
        frames(40);
    }

    void solveLevel() {
        // The basket is read anew each round because a drop changes it. The loop ends because a
        // piece dropped on its home leaves the basket, so it needs a level whose pieces all have
        // homes that do not overlap.
        while (!basket().empty()) {
            Q5_BPuzzle_BasketItem* piece = basket().front();
            drop(*piece, *puzzle::homeOf(game()->stage, piece->data));
        }
    }

    std::string text(const std::string& path) const {
        eng::GameObject* object = find(path);
        auto* label = object ? object->getComponent<eng::Text>() : nullptr;
        return label ? label->text : std::string("<none>");
    }

    fs::path dir;
    std::unique_ptr<app::Program> program;
    int frame = 0;
};

TEST_F(PuzzleScene, AFittingDropSendsTheCoveredPiecesBackToTheBasket) {
    start({});
    const size_t total = basket().size();
    Q5_BPuzzle_BasketItem* first = basket().front();
    const puzzle::Cell home = *puzzle::homeOf(game()->stage, first->data);
    drop(*first, home);
    ASSERT_EQ(onStage().size(), 1u);
    // The stage cells the first piece now fills, used below to find a drop that collides with it.
    const auto covered = *puzzle::fitCells(game()->stage, home, first->data);
    // Another piece dropped where it fits and shares a cell with the first.
    Q5_BPuzzle_BasketItem* other = nullptr;
    // Set to the first origin where a candidate fits and shares a cell. If the first piece covers
    // (1,1) and (1,2), and a candidate at origin (1,2) covers (1,2) and (2,2), they share (1,2)
    // and the origin {1,2} is kept. Once it is set, both loops stop.
    std::optional<puzzle::Cell> overlap;
    for (Q5_BPuzzle_BasketItem* candidate : basket()) {
        // Starts at -3 to try origins beyond the top and left edges too; fitCells gives nothing
        // for an origin where the piece does not fit.
        for (int r = -3; r < game()->n && !overlap; ++r)
            for (int c = -3; c < game()->m && !overlap; ++c) {
                const auto cells = puzzle::fitCells(game()->stage, {r, c}, candidate->data);
                if (!cells) continue;
                for (const auto& cell : *cells)
                    if (std::find(covered.begin(), covered.end(), cell) != covered.end())
                        overlap = puzzle::Cell{r, c};
            }
        if (overlap) {
            other = candidate;
            break;
        }
    }
    // Both are dereferenced in the next drop, so the test stops here when no colliding place was
    // found.
    ASSERT_TRUE(other && overlap);
    drop(*other, *overlap);
    const auto stage = onStage();
    ASSERT_EQ(stage.size(), 1u);
    EXPECT_EQ(stage.front(), other);
    // With 6 pieces the basket holds 5 after the first drop, and 5 again after the second: one
    // piece left and the covered one came back.
    EXPECT_EQ(basket().size(), total - 1);
    EXPECT_FALSE(first->moving);
    EXPECT_EQ(first->gameObject().parent(), game()->basketContent.get());
    EXPECT_NEAR(first->gameObject().transform().localScale().x, puzzle::kBasketScale, 1e-3)
        << "back at basket size";
}

TEST_F(PuzzleScene, ADropOverAFixedOrAbsentCellChangesNothing) {
    start({});
    Q5_BPuzzle_BasketItem* first = basket().front();
    const size_t total = basket().size();
    // An origin two cells off the corner, where this piece does not fit.
    drop(*first, {-2, -2});
    EXPECT_TRUE(onStage().empty());
    EXPECT_EQ(basket().size(), total);
    // ox is the x of the piece's place in the basket, so the refused piece has gone back to where
    // it was.
    EXPECT_NEAR(first->gameObject().transform().localPosition().x, first->ox, 1e-2);
}

TEST_F(PuzzleScene, TheHintIsPaidByAnOwnHintFirstThenCoinsAndOnlyWhenAPieceFlies) {
    struct Case {
        int coins;
        int ownHints;
        int coinsAfter;
        int hintsAfter;
        bool placed;
    };
    // A hint costs 50 coins: 120 leaves 70, exactly 50 leaves 0, and 49 is refused with nothing
    // taken. With 2 hints owned, one of them is used and the 10 coins stay.
    for (const Case& c : {Case{120, 0, 70, 0, true}, Case{50, 0, 0, 0, true}, Case{49, 0, 49, 0, false},
                          Case{10, 2, 10, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.ownHints << " hints");
        // The cases share one folder, so both keys are written every time. The "{}" also clears
        // the hints that an earlier case could have left in the store.
        start({{"Key_Gold", std::to_string(c.coins)},
               {"HOMBA_props", c.ownHints ? R"({"hint":)" + std::to_string(c.ownHints) + "}" : "{}"}});
        game()->hintFun();
        // Checked before a single frame has run, so the payment must happen inside hintFun() and
        // not at the end of the flight.
        EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), c.coinsAfter) << "stored before it flies";
        frames(60);
        EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), c.coinsAfter);
        EXPECT_EQ(Q5_BPuzzle_Global::getPropNumByKey("hint", 0), c.hintsAfter);
        EXPECT_EQ(onStage().size(), c.placed ? 1u : 0u);
        // Ends this program before the next case opens the same store.
        program.reset();
    }
}

TEST_F(PuzzleScene, ARefusedSkipCanBeConfirmedAgainOnceTheCoinsAreThere) {
    // One coin short of the 400 that a skip costs.
    start({{"Key_Gold", "399"}});
    game()->GameUI()->btnClick("next");
    frames(30);
    eng::GameObject* dialog = find("Canvas/skipDia");
    ASSERT_NE(dialog, nullptr);
    auto* base = dialog->getComponent<Q5_BLOCK_DiaBase>();
    base->Sure();
    frames(10);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 399);
    EXPECT_EQ(Q5_BPuzzle_Global::curLevel, 1);
    // Besides checking the dialog, this guards `base`, which is used again below and belongs to
    // that dialog.
    ASSERT_NE(find("Canvas/skipDia"), nullptr) << "the dialog stays open";
    Q5_BLOCK_CoinMgr::add(1);
    base->Sure();
    frames(60);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 0);
    EXPECT_EQ(Q5_BPuzzle_Global::curLevel, 2);
    // The store keeps the last level cleared, here 1, while curLevel is the one being played, 2.
    EXPECT_EQ(block_store::getString("KAVUPZ_cur_level"), "1");
    EXPECT_EQ(text("Canvas/top/levelBar/label"), "Level 2");
}

TEST_F(PuzzleScene, AFirstClearPaysFiftyWhenTheDialogOpensAndTheVideoDoublesItAtOnce) {
    // The video=1 host setting is what lets the video button below pay out.
    start({{"Key_Gold", "100"}}, {"video=1"});
    solveLevel();
    // Leaves time for the closing effects that come between the last piece and the dialog.
    frames(300);
    eng::GameObject* dialog = find("Canvas/gameover");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 150) << "paid before any button";
    EXPECT_EQ(block_store::getString("KAVUPZ_cur_level"), "1");
    EXPECT_EQ(Q5_BPuzzle_Global::curLevel, 2);
    frames(120);
    dialog->getComponent<Q5_BPuzzle_Gameover>()->btnCall("video");
    frames(200);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 200) << "the video's extra 50 is paid when it succeeds";
    // The label shows the whole award, 50 for the clear and 50 for the video, while the balance
    // went from 100 to 150 and then 200.
    EXPECT_EQ(text("Canvas/gameover/panel/award/value"), "+100");
    dialog->getComponent<Q5_BPuzzle_Gameover>()->btnCall("next");
    frames(120);
    EXPECT_EQ(find("Canvas/gameover"), nullptr);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 200) << "leaving pays nothing more";
    EXPECT_EQ(text("Canvas/top/levelBar/label"), "Level 2");
}

TEST_F(PuzzleScene, AReplayedLevelPaysNothing) {
    start({{"Key_Gold", "100"}, {"KAVUPZ_cur_level", "5"}});
    // Set after the start, because start-up picks the level from the store. initStage() then
    // builds level 1, which the stored 5 marks as already cleared.
    Q5_BPuzzle_Global::curLevel = 1;
    game()->initStage();
    frames(30);
    solveLevel();
    frames(300);
    ASSERT_NE(find("Canvas/gameover"), nullptr);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 100);
    // Clearing level 1 again must not pull the stored progress back from 5.
    EXPECT_EQ(block_store::getString("KAVUPZ_cur_level"), "5");
    frames(60);
    EXPECT_EQ(text("Canvas/gameover/panel/award/value"), "+0");
    EXPECT_FALSE(find("Canvas/gameover/panel/panel/p2")->activeSelf()) << "no video offer";
}

TEST_F(PuzzleScene, PastTheLastLevelPlayStartsAgainFromLevelOne) {
    start({{"KAVUPZ_cur_level", "300"}});
    EXPECT_EQ(Q5_BPuzzle_Global::curLevel, 1);
    EXPECT_EQ(text("Canvas/top/levelBar/label"), "Level 1");
    // Compares with the loaded level's own piece list, so the board must really have been built
    // and not just the label set.
    EXPECT_EQ(basket().size(), game()->levelData.block.size());
    EXPECT_EQ(game()->n, 5);
}

TEST_F(PuzzleScene, ALevelThatDoesNotExistIsRefusedAndTheLevelPageOpens) {
    start({});
    // Levels count from 1, so 0 names none. initStage() must turn it down without ending the
    // program and open the level page instead.
    Q5_BPuzzle_Global::curLevel = 0;
    game()->initStage();
    frames(30);
    EXPECT_NE(find("Canvas/levelPage"), nullptr);
    EXPECT_TRUE(Q5_BPuzzle_Global::isPause) << "no piece can be dragged";
}

}  // namespace
