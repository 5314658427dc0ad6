/*
 * Checks how getBasketList deals a tray of three shapes from the loaded catalogue. A scan notes in
 * clearNumMaxAfterSet the most lines a shape can complete; the first piece favours that count,
 * open boards favour large pieces, and the third piece may be any unlocked shape. The catalogue,
 * scoreCheck and the random source are shared state, so tests set what they rely on before
 * dealing. Loops over many seeds turn rules about random picks into repeatable checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "hub/rules/block_check.h"
#include "tests/hub/rules/block_test_support.h"

using block_test::catalogueJson;

namespace {

class BlockGenerator : public ::testing::Test {
  protected:
    block_test::RulesState saved;
    // Some tests switch the unlock check off, so each one starts with it on.
    void SetUp() override { Q5_BLOCK_Check::scoreCheck = true; }
    void loadClassic() {
        ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(
            block_test::resourceText("Q5_BNormal/config/blockItem.json"), false));
    }
    void loadNineGrid() {
        ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(
            block_test::resourceText("Q5_BSudoku/config/blockItem.json"), true));
    }
    // The largest number of lines the shape completes at any origin the generator tries, by the cell walk.
    static int mostLinesByWalk(const BlockItem& shape, const BlockStage& stage) {
        int most = 0;
        // For a shape 3 high on 10 rows the origins run to min(9, 8) = 8, one past the last row
        // where the whole matrix fits, so checkBlockCanSetNM has the final say. The other bound
        // keeps a shape 1 high from starting at row 10.
        for (int n = 0; n <= std::min(stage.rows() - 1, stage.rows() - shape.height() + 1); ++n)
            for (int m = 0; m <= std::min(stage.cols() - 1, stage.cols() - shape.width() + 1); ++m)
                if (Q5_BLOCK_Check::checkBlockCanSetNM(shape, {n, m}, stage))
                    most = std::max(most, Q5_BLOCK_Check::countClearAfterSet(shape, {n, m}, stage));
        return most;
    }
};

TEST_F(BlockGenerator, WeightedPickFollowsTheWeights) {
    BlockItem heavy(1, 1, {{1}}), lightA(2, 1, {{1}}), lightB(3, 1, {{1}});
    heavy.weight = 100;
    lightA.weight = lightB.weight = 50;
    const std::vector<const BlockItem*> list = {&heavy, &lightA, &lightB};
    eng::random().seed(3);
    int heavyPicks = 0;
    constexpr int kDraws = 4000;
    for (int k = 0; k < kDraws; ++k) heavyPicks += Q5_BLOCK_Check::getRanByList(list) == &heavy;
    // Weight 100 out of 200 gives an expected share of one half; over 4000 draws 0.04 is about
    // five standard deviations.
    EXPECT_NEAR(heavyPicks / double(kDraws), 0.5, 0.04);

    EXPECT_EQ(Q5_BLOCK_Check::getRanByList({}), nullptr);
    heavy.weight = lightA.weight = lightB.weight = 0;
    // When the weights add up to zero there are no shares to draw from, and the pick falls to the
    // last shape in the list.
    EXPECT_EQ(Q5_BLOCK_Check::getRanByList(list), &lightB);
}

TEST_F(BlockGenerator, FirstPieceCompletesTheMostLines) {
    loadClassic();
    // With the check off, shapes are open at score 0 whatever their unlock score, including ones
    // that fill the gaps of both rows together.
    Q5_BLOCK_Check::scoreCheck = false;
    // Rows 0 and 1 lack their last two cells: at best two lines at once.
    BlockStage stage(10, 10);
    for (int n = 0; n < 2; ++n)
        for (int m = 0; m < 8; ++m) stage.at(n, m) = BlockCode::Block;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::random().seed(seed);
        const auto tray = Q5_BLOCK_Check::getBasketList(3, stage, 0);
        ASSERT_EQ(tray.size(), 3u);
        EXPECT_EQ(tray[0]->clearNumMaxAfterSet, 2) << "seed " << seed;
        EXPECT_EQ(mostLinesByWalk(*tray[0], stage), 2) << "shape " << tray[0]->id;
    }
}

TEST_F(BlockGenerator, LineCountsOfTheScanMatchTheCellWalkOnRandomBoards) {
    for (bool nineGrid : {false, true}) {
        nineGrid ? loadNineGrid() : loadClassic();
        Q5_BLOCK_Check::scoreCheck = false;
        const int side = nineGrid ? 9 : 10;
        eng::Random boards(nineGrid ? 21 : 12);
        for (int round = 0; round < 60; ++round) {
            BlockStage stage(side, side);
            for (int n = 0; n < side; ++n)
                for (int m = 0; m < side; ++m)
                    if (boards.chance(0.7f)) stage.at(n, m) = boards.chance(0.95f) ? BlockCode::Block : 12;
            Q5_BLOCK_Check::getBasketList(3, stage, 0);
            const auto& list = Q5_BLOCK_Check::typeBlockList;
            // The scan passes over the four shapes after a self-rotating one, so their counts are
            // not renewed and the comparison has to step over them the same way.
            for (size_t k = 0; k < list.size(); k += list[k].rotateIsSame ? 5 : 1)
                ASSERT_EQ(list[k].clearNumMaxAfterSet, mostLinesByWalk(list[k], stage))
                    << "shape " << list[k].id << " round " << round << " nine-grid " << nineGrid;
        }
    }
}

TEST_F(BlockGenerator, OpenBoardDealsFittingPiecesFromTheEightLargest) {
    loadClassic();
    // At score 0 the open shapes have 1 to 4 cells; the eight largest fitting ones have 3 or 4.
    std::set<int> thirdSizes;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        eng::random().seed(seed);
        const auto tray = Q5_BLOCK_Check::getBasketList(3, BlockStage(10, 10), 0);
        ASSERT_EQ(tray.size(), 3u);
        EXPECT_GE(tray[0]->blockNum(), 3);
        EXPECT_GE(tray[1]->blockNum(), 3);
        thirdSizes.insert(tray[2]->blockNum());
    }
    EXPECT_TRUE(thirdSizes.count(1) && thirdSizes.count(2)) << "the third piece comes from every open shape";
}

TEST_F(BlockGenerator, TheLargestPiecesRuleStartsAboveFiftyEmptyCells) {
    loadClassic();
    // Rows 5-9 empty (50 cells); rows 0-4 filled but for code-2 cells in every column, so no line can be
    // made.
    BlockStage stage(10, 10, BlockCode::Block);
    for (int n = 5; n < 10; ++n)
        for (int m = 0; m < 10; ++m) stage.at(n, m) = BlockCode::Empty;
    // Row n gets its code-2 cells at columns n and n + 5: row 0 at 0 and 5, row 4 at 4 and 9,
    // which covers all ten columns.
    for (int n = 0; n < 5; ++n) stage.at(n, n) = stage.at(n, n + 5) = 2;
    auto smallestOfFirstTwo = [&](const BlockStage& board) {
        int smallest = 99;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            eng::random().seed(seed);
            const auto tray = Q5_BLOCK_Check::getBasketList(3, board, 0);
            smallest = std::min({smallest, tray[0]->blockNum(), tray[1]->blockNum()});
        }
        return smallest;
    };
    // Exactly 50 empty cells do not yet trigger the rule, so a piece of one or two cells turns up
    // among the first two. Emptying one more cell makes 51 and rules that out.
    ASSERT_EQ(Q5_BLOCK_Check::getStageEmptyNum(stage), 50);
    EXPECT_LT(smallestOfFirstTwo(stage), 3);
    stage.at(0, 1) = BlockCode::Empty;
    EXPECT_GE(smallestOfFirstTwo(stage), 3);
}

TEST_F(BlockGenerator, OnlyFittingShapeLeadsAndTheRestIsFiller) {
    loadClassic();
    // A checkerboard: only the single cell fits, and it completes nothing.
    BlockStage stage(10, 10);
    // Each empty cell has only blocks beside, above and below it, and each row and column keeps
    // five gaps, so one more block completes nothing.
    for (int n = 0; n < 10; ++n)
        for (int m = 0; m < 10; ++m)
            if ((n + m) % 2 == 0) stage.at(n, m) = BlockCode::Block;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        eng::random().seed(seed);
        const auto tray = Q5_BLOCK_Check::getBasketList(3, stage, 0);
        ASSERT_EQ(tray.size(), 3u);
        EXPECT_TRUE(tray[0]->id == Q5_BLOCK_Check::typeBlockList.front().id);
    }
    // Nothing fits: three unlocked shapes all the same.
    eng::random().seed(5);
    const auto tray = Q5_BLOCK_Check::getBasketList(3, BlockStage(10, 10, 2), 0);
    ASSERT_EQ(tray.size(), 3u);
    for (const BlockItem* piece : tray) EXPECT_EQ(piece->unlockScore, 0);
}

TEST_F(BlockGenerator, UnlockScoresGateShapesUnlessTheCheckIsOff) {
    loadClassic();
    auto dealtTypes = [&](int score) {
        std::set<int> types;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            eng::random().seed(seed);
            for (const BlockItem* piece : Q5_BLOCK_Check::getBasketList(3, BlockStage(10, 10), score)) {
                // With the check off the bound becomes 2^30, in effect no bound at all.
                EXPECT_LE(piece->unlockScore, Q5_BLOCK_Check::scoreCheck ? score : 1 << 30);
                types.insert(piece->type);
            }
        }
        return types;
    };
    EXPECT_EQ(dealtTypes(0), (std::set<int>{2, 3, 4, 6, 8}));
    // Type 5 is absent at score 0 and present at 120, so its unlock score lies above 0 and at or
    // below 120.
    EXPECT_EQ(dealtTypes(120).count(5), 1u);
    Q5_BLOCK_Check::scoreCheck = false;
    EXPECT_GT(dealtTypes(0).size(), 10u);
}

TEST_F(BlockGenerator, NoUnlockedShapeDealsNothing) {
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(catalogueJson({{1, 1, "[[1]]", true}}), false));  // unlock 200
    block_test::LogCapture log;
    EXPECT_TRUE(Q5_BLOCK_Check::getBasketList(3, BlockStage(10, 10), 0).empty());
    EXPECT_TRUE(log.contains("dealing nothing"));
    // Reaching the unlock score exactly is enough: 200 opens the shape, and it alone fills all
    // three places.
    EXPECT_EQ(Q5_BLOCK_Check::getBasketList(3, BlockStage(10, 10), 200).size(), 3u);
}

TEST_F(BlockGenerator, ThreePiecesOfOneFamilyAreDealtAgain) {
    // The single cell is marked as not self-rotating here, so the scan does not skip the two
    // shapes behind it.
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(
        catalogueJson({{1, 3, "[[1]]", false}, {2, 2, "[[1,1]]"}, {3, 2, "[[1],[1]]"}}), false));
    std::set<int> firstTypes;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::random().seed(seed);
        const auto tray = Q5_BLOCK_Check::getBasketList(3, BlockStage(10, 10), 0);
        ASSERT_EQ(tray.size(), 3u);
        EXPECT_FALSE(tray[0]->type == tray[1]->type && tray[1]->type == tray[2]->type) << "seed " << seed;
        firstTypes.insert(tray[0]->type);
    }
    EXPECT_EQ(firstTypes.size(), 2u);
    // A catalogue of one family cannot avoid it and must still deal.
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(catalogueJson({{1, 3, "[[1]]", true}}), false));
    EXPECT_EQ(Q5_BLOCK_Check::getBasketList(3, BlockStage(10, 10), 0).size(), 3u);
}

TEST_F(BlockGenerator, TheFourShapesAfterASelfRotatingOneAreOnlyFiller) {
    // The scan goes from index 0 straight to index 5, that is from id 1 to id 6, although ids 2 to
    // 5 are no copies of the single cell.
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(catalogueJson({{1, 3, "[[1]]", true},
                                                             {2, 2, "[[1,1]]"},
                                                             {3, 2, "[[1],[1]]"},
                                                             {4, 6, "[[1,1,1]]"},
                                                             {5, 6, "[[1],[1],[1]]"},
                                                             {6, 4, "[[1,1],[1,1]]", true}}),
                                              false));
    // Row 0 lacks three cells: the skipped bars would complete it, the scanned single cell and square cannot.
    BlockStage stage(10, 10);
    for (int m = 0; m < 7; ++m) stage.at(0, m) = BlockCode::Block;
    std::set<int> fillers;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        eng::random().seed(seed);
        const auto tray = Q5_BLOCK_Check::getBasketList(3, stage, 0);
        ASSERT_EQ(tray.size(), 3u);
        EXPECT_TRUE(tray[0]->id == 1 || tray[0]->id == 6) << tray[0]->id;
        EXPECT_TRUE(tray[1]->id == 1 || tray[1]->id == 6) << tray[1]->id;
        fillers.insert(tray[2]->id);
        // Shape 4 is three cells wide and could complete row 0 at columns 7 to 9; its count of 0
        // shows that the scan did not try it.
        EXPECT_EQ(Q5_BLOCK_Check::getBlockById(4)->clearNumMaxAfterSet, 0);
    }
    // The third piece does not depend on the scan, so all six ids come up, the skipped ones
    // included.
    EXPECT_EQ(fillers.size(), 6u);
}

}  // namespace
