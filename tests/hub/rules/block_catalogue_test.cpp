/*
 * Checks how the shape catalogue is loaded and looked up. initBlockItem parses JSON text for the
 * classic or the nine-grid mode and replaces the static typeBlockList, which the lookups and the
 * generator then read. Text that cannot be used leaves the list empty, while a bad entry costs
 * only itself. The tests on the authored files check the order that the rotation lookup and the
 * generator's scan depend on. Pointers into the list are used only until the next load.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "hub/rules/block_check.h"
#include "tests/hub/rules/block_test_support.h"

using block_test::catalogueJson;

namespace {

class BlockCatalogueLoad : public ::testing::Test {
  protected:
    block_test::RulesState saved;
    block_test::LogCapture log;
};

struct MalformedCase {
    const char* name;
    std::string text;
    const char* logPart;
};

class BlockCatalogueMalformed : public BlockCatalogueLoad,
                                public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(BlockCatalogueMalformed, LoadsEmptyWithALogLineAndTheGeneratorDealsNothing) {
    // A good catalogue is loaded first, so the failing load must also clear the old shapes and not
    // just return false.
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(catalogueJson({{1, 3, "[[1]]", true}}), false));
    EXPECT_FALSE(Q5_BLOCK_Check::initBlockItem(GetParam().text, false));
    EXPECT_TRUE(Q5_BLOCK_Check::typeBlockList.empty());
    EXPECT_TRUE(log.contains(GetParam().logPart)) << GetParam().logPart;
    EXPECT_TRUE(Q5_BLOCK_Check::getBasketList(3, BlockStage(10, 10), 99999).empty());
    EXPECT_EQ(Q5_BLOCK_Check::getBlockById(1), nullptr);
    EXPECT_FALSE(Q5_BLOCK_Check::getBombPlaceNM(BlockStage(10, 10)));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BlockCatalogueMalformed,
    ::testing::Values(MalformedCase{"Missing", "", "missing"},
                      MalformedCase{"NotJson", "{\"data\": [", "not JSON"},
                      MalformedCase{"NoDataList", "{\"shapes\": []}", "no \"data\""},
                      MalformedCase{"DataNotAList", "{\"data\": 4}", "no \"data\""},
                      MalformedCase{"RootIsAList", "[1, 2]", "no \"data\""},
                      MalformedCase{"EmptyList", "{\"data\": []}", "empty"}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalogue that does not start with the single cell is kept as it is, in its order, with a warning.
TEST_F(BlockCatalogueLoad, AFirstShapeOtherThanTheSingleCellKeepsTheCatalogueWithAWarning) {
    // In the second case the single cell carries the nine-grid mark and is dropped by the classic
    // load, so id 2 ends up first: the check looks at the filtered list.
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"SingleCellNotFirst", catalogueJson({{1, 2, "[[1,1]]"}, {2, 3, "[[1]]"}}), {1, 2}},
        {"SingleCellOnlyInNineGridSet", catalogueJson({{1, 3, "[[1]]", true, true}, {2, 2, "[[1,1]]"}}), {2}},
    };
    for (const Case& c : cases) {
        // Each case has its own log, or the first case's warning would also satisfy the second.
        block_test::LogCapture caseLog;
        EXPECT_TRUE(Q5_BLOCK_Check::initBlockItem(c.text, false)) << c.name;
        std::vector<int> ids;
        for (const BlockItem& shape : Q5_BLOCK_Check::typeBlockList) ids.push_back(shape.id);
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_TRUE(caseLog.contains("not the single cell")) << c.name;
    }
}

TEST_F(BlockCatalogueLoad, BadShapesAreSkippedOneByOne) {
    // Skipped are a missing, a textual and a non-numeric matrix, a textual id, a matrix eleven
    // cells wide, types on both sides of 1..15, a flag that is no boolean and an entry that is no
    // object. That makes nine entries, hence at least nine log lines.
    const std::string text = R"({"data": [
        {"id": 1, "type": 3, "data": [[1]]},
        {"id": 2, "type": 2},
        {"id": 3, "type": 2, "data": "[[1]]"},
        {"id": 4, "type": 2, "data": [[1, "x"]]},
        {"id": "5", "type": 2, "data": [[1, 1]]},
        {"id": 6, "type": 2, "data": [[0, 0]]},
        {"id": 7, "type": 2, "data": [[1,1,1,1,1,1,1,1,1,1,1]]},
        {"id": 8, "type": 16, "data": [[1, 1]]},
        {"id": 9, "type": 0, "data": [[1, 1]]},
        {"id": 10, "type": 2, "data": [[1, 1]], "rotateIsSame": "yes"},
        7,
        {"id": 11, "type": 2, "data": [[1, 1]]}
    ]})";
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(text, false));
    std::vector<int> ids;
    for (const BlockItem& shape : Q5_BLOCK_Check::typeBlockList) ids.push_back(shape.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 6, 11}));  // a shape without a 1-cell is kept in its place
    EXPECT_GE(log.lines().size(), 9u);
    EXPECT_TRUE(log.contains("type 16 outside 1..15"));
}

// Numbers past the int range were once cast unchecked (undefined behaviour).
TEST_F(BlockCatalogueLoad, NumbersPastTheIntRangeAreClampedOrTheShapeSkipped) {
    // A number that is too large is clamped, a value of the wrong kind is not: 1e10 becomes
    // INT_MAX and -1e10 INT_MIN, while a center that is text or holds text drops the whole shape,
    // so ids 3 and 4 are gone.
    const std::string text = R"({"data": [
        {"id": 1, "type": 3, "data": [[1]]},
        {"id": 2, "type": 2, "data": [[1, 1]], "center": [1e10, -1e10]},
        {"id": 3, "type": 2, "data": [[1, 1]], "center": "middle"},
        {"id": 4, "type": 2, "data": [[1, 1]], "center": [0, "x"]},
        {"id": 99999999999, "type": 2, "data": [[1, 1]]}
    ]})";
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(text, false));
    std::vector<int> ids;
    for (const BlockItem& shape : Q5_BLOCK_Check::typeBlockList) ids.push_back(shape.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, INT_MAX}));
    EXPECT_EQ(Q5_BLOCK_Check::typeBlockList[1].center, (std::vector<int>{INT_MAX, INT_MIN}));
    EXPECT_TRUE(log.contains("clamped"));
    EXPECT_TRUE(log.contains("\"center\""));
}

TEST_F(BlockCatalogueLoad, DefaultsTablesAndCellCountsFollowTheMode) {
    const std::string text = catalogueJson(
        {{1, 3, "[[1]]", true}, {2, 1, "[[1,1,1],[1,0,1]]"}, {3, 19, "[[1,0],[0,1]]", false, true}});
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(text, false));
    EXPECT_FALSE(Q5_BLOCK_Check::isSudoku);
    ASSERT_EQ(Q5_BLOCK_Check::typeBlockList.size(), 2u);
    EXPECT_EQ(Q5_BLOCK_Check::getBlockById(3), nullptr);  // nine-grid shape dropped
    const BlockItem* ring = Q5_BLOCK_Check::getBlockById(2);
    // blockNum counts the cells set to 1: three in the first row and two in the second. Unlock
    // score and weight depend on type and mode; the same type 1 opens at 200 in classic and at 0
    // in nine-grid.
    EXPECT_EQ(ring->blockNum(), 5);
    EXPECT_EQ(ring->unlockScore, 200);
    EXPECT_EQ(ring->weight, 40);

    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(text, true));
    EXPECT_TRUE(Q5_BLOCK_Check::isSudoku);
    ASSERT_EQ(Q5_BLOCK_Check::typeBlockList.size(), 3u);
    EXPECT_EQ(Q5_BLOCK_Check::getBlockById(2)->unlockScore, 0);
    EXPECT_EQ(Q5_BLOCK_Check::getBlockById(3)->unlockScore, 30);
    EXPECT_EQ(Q5_BLOCK_Check::getBlockById(3)->weight, 100);

    // A matrix alone is enough for an entry. The default type 17 lies outside the classic range
    // 1..15 but within the 19 nine-grid types.
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(R"({"data": [{"data": [[1]]}]})", true));
    const BlockItem& bare = Q5_BLOCK_Check::typeBlockList.front();
    EXPECT_EQ(bare.id, 1);
    EXPECT_EQ(bare.type, 17);
    EXPECT_FALSE(bare.rotateIsSame);
    EXPECT_FALSE(bare.isSudoku);
}

TEST_F(BlockCatalogueLoad, NextRotationWrapsAndSameShapeComparesIdsThenMatrices) {
    ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(catalogueJson({{1, 3, "[[1]]", true},
                                                             {2, 7, "[[1,1,1],[0,1,0]]"},
                                                             {3, 7, "[[0,1],[1,1],[0,1]]"},
                                                             {4, 2, "[[1,1]]"},
                                                             {5, 7, "[[0,1,0],[1,1,1]]"},
                                                             {6, 7, "[[1,0],[1,1],[1,0]]"}}),
                                              false));
    const BlockItem* first = Q5_BLOCK_Check::getBlockById(2);
    const BlockItem* last = Q5_BLOCK_Check::getBlockById(6);
    // The lookup takes the next shape of the same type in list order and wraps round at the end:
    // 2, 3, 5, 6 and back to 2, passing over id 4.
    EXPECT_EQ(Q5_BLOCK_Check::getSameTypeNext(*first)->id, 3);
    EXPECT_EQ(Q5_BLOCK_Check::getSameTypeNext(*Q5_BLOCK_Check::getBlockById(3))->id, 5);  // skips type 2
    EXPECT_EQ(Q5_BLOCK_Check::getSameTypeNext(*last), first);
    EXPECT_EQ(Q5_BLOCK_Check::getSameTypeNext(*Q5_BLOCK_Check::getBlockById(4))->id, 4);  // family of one
    // Id 99 is not in the catalogue, so there is no place to continue from, even though type 7 has
    // members.
    EXPECT_EQ(Q5_BLOCK_Check::getSameTypeNext(BlockItem(99, 7, {{1}})), nullptr);

    // An equal id settles it whatever the matrices hold; the cells decide only when the ids
    // differ.
    EXPECT_TRUE(Q5_BLOCK_Check::checkBothSame(*first, BlockItem(2, 7, {{1}})));
    EXPECT_TRUE(Q5_BLOCK_Check::checkBothSame(*first, BlockItem(50, 7, {{1, 1, 1}, {0, 1, 0}})));
    EXPECT_FALSE(Q5_BLOCK_Check::checkBothSame(*first, *last));
    // Ragged matrices: same row count and first-row length, then the first shape's rows cell by cell.
    struct Ragged {
        BlockMatrix a, b;
        bool same;
    };
    // The comparison is not symmetric. In the first pair only the single cell of a's short row is
    // checked and the extra 0 in b goes unnoticed; swapped, a has a cell [1][1] that b lacks, so
    // the result is false. The other pairs differ in a cell, in row count and in first-row length.
    for (const Ragged& c : {Ragged{{{1, 1}, {1}}, {{1, 1}, {1, 0}}, true},
                            Ragged{{{1, 1}, {1, 0}}, {{1, 1}, {1}}, false},
                            Ragged{{{1, 1}, {1}}, {{1, 1}, {0, 1}}, false},
                            Ragged{{{1, 1}}, {{1, 1}, {1}}, false},
                            Ragged{{{1}, {1, 1}}, {{1, 1}, {1, 1}}, false}}) {
        EXPECT_EQ(Q5_BLOCK_Check::checkBothSame(BlockItem(8, 1, c.a), BlockItem(9, 1, c.b)), c.same)
            << testing::PrintToString(c.a) << " vs " << testing::PrintToString(c.b);
    }
}

// The authored piece files the modes load.
struct AuthoredCase {
    const char* name;
    const char* path;
    bool sudoku;
    // Number of types in the mode's table, which is also the highest type number.
    size_t tableSize;
};

class BlockAuthoredCatalogue : public BlockCatalogueLoad, public ::testing::WithParamInterface<AuthoredCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            Q5_BLOCK_Check::initBlockItem(block_test::resourceText(GetParam().path), GetParam().sudoku));
        // Any log line fails the test, since skipped and clamped values are reported there. The
        // message with front() is evaluated only when the check fails, so an empty log is never
        // read.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
    // Members keep their list order and point into typeBlockList, so the result is valid only
    // until the next load.
    static std::map<int, std::vector<const BlockItem*>> families() {
        std::map<int, std::vector<const BlockItem*>> byType;
        for (const BlockItem& shape : Q5_BLOCK_Check::typeBlockList) byType[shape.type].push_back(&shape);
        return byType;
    }
};

TEST_P(BlockAuthoredCatalogue, FamiliesAreContiguousClockwiseRotationsWithUniqueIds) {
    std::set<int> ids;
    const auto& list = Q5_BLOCK_Check::typeBlockList;
    for (const BlockItem& shape : list)
        EXPECT_TRUE(ids.insert(shape.id).second) << "duplicate id " << shape.id;
    for (const auto& [type, family] : families()) {
        // The first member gives the family's start index; member k must sit at start + k, or a
        // shape of another type lies in between.
        const auto begin = static_cast<size_t>(family.front() - list.data());
        for (size_t k = 0; k < family.size(); ++k) {
            const BlockItem& shape = *family[k];
            EXPECT_EQ(&shape, &list[begin + k]) << "type " << type << " not contiguous";
            // Because the lookup wraps, this covers the last member too: its clockwise turn must
            // be the first.
            EXPECT_EQ(Q5_BLOCK_Check::getSameTypeNext(shape)->data(), rotateClockwise(shape.data()))
                << "shape " << shape.id << " is not followed by its clockwise turn";
            EXPECT_EQ(shape.rotateIsSame, rotateClockwise(shape.data()) == shape.data())
                << "shape " << shape.id;
        }
    }
}

TEST_P(BlockAuthoredCatalogue, ASelfRotatingShapeIsFollowedByItsFourCopies) {
    // The generator's scan steps over the four shapes after a self-rotating one; they must be its copies.
    const auto& list = Q5_BLOCK_Check::typeBlockList;
    for (size_t k = 0; k < list.size();) {
        if (!list[k].rotateIsSame) {
            ++k;
            continue;
        }
        // This check has to be fatal, because the loop below would otherwise read past the end of
        // the list.
        ASSERT_LE(k + 5, list.size());
        for (size_t copy = 1; copy < 5; ++copy)
            EXPECT_EQ(list[k + copy].data(), list[k].data()) << list[k].id;
        k += 5;
    }
}

TEST_P(BlockAuthoredCatalogue, CoversTheTableAndStartsEasy) {
    const auto byType = families();
    // As many distinct types as the table has, with 1 the lowest and the table size the highest,
    // means that no number in between is missing.
    EXPECT_EQ(byType.size(), GetParam().tableSize);
    EXPECT_EQ(byType.begin()->first, 1);
    EXPECT_EQ(byType.rbegin()->first, static_cast<int>(GetParam().tableSize));
    // Nothing with more than four cells is open from the start of a classic game.
    if (GetParam().sudoku) return;
    for (const BlockItem& shape : Q5_BLOCK_Check::typeBlockList) {
        if (shape.unlockScore == 0) {
            EXPECT_LE(shape.blockNum(), 4) << shape.id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BlockAuthoredCatalogue,
    ::testing::Values(AuthoredCase{"Classic", "Q5_BNormal/config/blockItem.json", false, 15},
                      AuthoredCase{"NineGrid", "Q5_BSudoku/config/blockItem.json", true, 19},
                      AuthoredCase{"JewelTarget", "Q5_BTarget/config/blockItem.json", true, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockCatalogueLoad, ClassicLoadOfTheNineGridFileKeepsTheClassicSet) {
    ASSERT_TRUE(
        Q5_BLOCK_Check::initBlockItem(block_test::resourceText("Q5_BSudoku/config/blockItem.json"), false));
    // Kept as a number because the next load replaces the list. Only the counts are compared, not
    // the shapes themselves.
    const auto nineGridOnClassic = Q5_BLOCK_Check::typeBlockList.size();
    ASSERT_TRUE(
        Q5_BLOCK_Check::initBlockItem(block_test::resourceText("Q5_BNormal/config/blockItem.json"), false));
    EXPECT_EQ(nineGridOnClassic, Q5_BLOCK_Check::typeBlockList.size());
}

}  // namespace
