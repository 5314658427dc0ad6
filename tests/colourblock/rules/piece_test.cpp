/*
 * Checks the piece shapes and the random draws that depend on the score. pieceShape gives the box
 * and joint indices of a mode, chooseMode picks a mode by score, CreateSelectItem colours a piece
 * of a given mode, and CreateSelectBorder draws a full set of three. The random tests use fixed
 * seeds, so each run sees the same draws.
 */
#include "colourblock/rules/piece.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace colourblock {
namespace {

TEST(ColourBlockPieces, ShapesCarryTheirJointIndices) {
    struct Case {
        int mode;
        int w, h;
        // For mode 6, two wide and three high, entry 3 is 1 * 3 + 0, the bottom cell of the right
        // column. The zeros at entries 0 and 5 are holes at the lower left and upper right.
        std::vector<int> columnByColumn;  // joint of [i, j] at i * h + j
    } cases[] = {
        {1, 2, 1, {1, 3}},
        {2, 1, 2, {4, 6}},
        {4, 1, 3, {4, 5, 6}},
        {5, 2, 2, {7, 13, 9, 15}},
        {6, 2, 3, {0, 7, 6, 4, 15, 0}},
        {8, 3, 2, {1, 0, 9, 13, 0, 3}},
    };
    for (const auto& c : cases) {
        Piece p = pieceShape(c.mode);
        ASSERT_EQ(p.w, c.w) << c.mode;
        ASSERT_EQ(p.h, c.h) << c.mode;
        std::vector<int> joints;
        for (const auto& cell : p.selectArray) joints.push_back(cell.spriteIndex);
        EXPECT_EQ(joints, c.columnByColumn) << "mode " << c.mode;
    }
    // Modes run from 1 to 9; a number on either side gives a piece without cells.
    EXPECT_TRUE(pieceShape(0).selectArray.empty());
    EXPECT_TRUE(pieceShape(10).selectArray.empty());
}

// Box cells [i, j] that must share a colour from 400 points (two sets per mode; modes 1-2 are free).
struct ColourSplit {
    int mode;
    std::vector<std::pair<int, int>> first, second;
};

TEST(ColourBlockPieces, TwoColourRuleFrom400Points) {
    const ColourSplit splits[] = {
        {3, {{0, 0}, {1, 0}}, {{2, 0}}},         {4, {{0, 0}, {0, 1}}, {{0, 2}}},
        {5, {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}}, {6, {{0, 1}, {0, 2}}, {{1, 0}, {1, 1}}},
        {7, {{0, 0}, {0, 1}}, {{1, 1}, {1, 2}}}, {8, {{0, 0}, {1, 0}}, {{1, 1}, {2, 1}}},
        {9, {{1, 0}, {2, 0}}, {{0, 1}, {1, 1}}},
    };
    eng::Random random(21);
    for (const auto& s : splits) {
        bool sawTwoColours = false;
        for (int k = 0; k < 60; ++k) {
            // One point below the limit a piece still has a single colour. Holes are skipped since
            // they carry no play colour.
            Piece below = CreateSelectItem(s.mode, 399, random);
            std::set<ItemColor> colours;
            for (const auto& cell : below.selectArray)
                if (!cell.hole()) colours.insert(cell.color);
            EXPECT_EQ(colours.size(), 1u) << "mode " << s.mode << " at 399";

            Piece two = CreateSelectItem(s.mode, 400, random);
            for (const auto* set : {&s.first, &s.second})
                for (auto [i, j] : *set)
                    EXPECT_EQ(two.at(i, j).color, two.at((*set)[0].first, (*set)[0].second).color);
            // The two sets may draw the same colour by chance, so a single piece proves nothing.
            // It is enough that they differ once in the 60 draws.
            sawTwoColours |= two.at(s.first[0].first, s.first[0].second).color !=
                             two.at(s.second[0].first, s.second[0].second).color;
        }
        EXPECT_TRUE(sawTwoColours) << "mode " << s.mode;
    }
}

// Sorts modes into the three weight groups: two-cell bars (1 and 2), then the straight threes and
// the square (3 to 5), then the four-cell zigzags (6 to 9).
int groupOf(int mode) {
    return mode <= 2 ? 0 : (mode <= 5 ? 1 : 2);
}

TEST(ColourBlockPieces, ModeDrawsFollowTheScoreWeights) {
    struct Case {
        int score;
        // Shares of the three groups in groupOf's order. The scores sit on both sides of the steps
        // at 200 and 400.
        std::array<double, 3> share;
    } cases[] = {
        {0, {1.0, 0.0, 0.0}},     {199, {1.0, 0.0, 0.0}},    {200, {0.75, 0.25, 0.0}},
        {399, {0.75, 0.25, 0.0}}, {400, {0.65, 0.20, 0.15}}, {5000, {0.65, 0.20, 0.15}},
    };
    // At 20000 draws the allowed 0.015 is 300 draws, over four standard deviations for these
    // shares, so a changed weight shows up while ordinary scatter does not.
    constexpr int kDraws = 20000;
    for (const auto& c : cases) {
        eng::Random random(99);
        std::array<int, 3> counts{};
        std::array<int, 10> modes{};
        for (int k = 0; k < kDraws; ++k) {
            int mode = chooseMode(c.score, random);
            ASSERT_GE(mode, 1);
            ASSERT_LE(mode, 9);
            ++counts[static_cast<size_t>(groupOf(mode))];
            ++modes[static_cast<size_t>(mode)];
        }
        for (size_t g = 0; g < 3; ++g)
            EXPECT_NEAR(static_cast<double>(counts[g]) / kDraws, c.share[g], 0.015) << "score " << c.score;
        if (c.score >= 400) {
            // The group share alone would not notice a mode that is hardly drawn. An even split of
            // 15 % gives each of the four about 750 draws, well above the 200 asked for here.
            for (int m = 6; m <= 9; ++m) EXPECT_GT(modes[static_cast<size_t>(m)], kDraws / 100) << m;
        }
    }
}

TEST(ColourBlockPieces, ThreePiecesPerRefill) {
    eng::Random random(8);
    std::vector<Piece> pieces = CreateSelectBorder(0, random);
    ASSERT_EQ(pieces.size(), 3u);
    for (const auto& p : pieces) EXPECT_LE(p.mode, 2);
}

}  // namespace
}  // namespace colourblock
