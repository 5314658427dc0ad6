#include "blockmodes/classic/rules/classic_board.h"

#include <gtest/gtest.h>

namespace {

struct LandingCase {
    const char* name;
    float left;
    float top;
    std::optional<BlockCell> cell;
};

class ClassicLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(ClassicLanding, TheCornerPicksTheCellUnderIt) {
    const LandingCase& c = GetParam();
    EXPECT_EQ(classic::landingCell(c.left, c.top), c.cell);
}

constexpr float w = classic::kItemWidth;

INSTANTIATE_TEST_SUITE_P(
    TenByTen, ClassicLanding,
    ::testing::Values(LandingCase{"TopLeftCorner", 0, 0, BlockCell{0, 0}},
                      LandingCase{"InsideTheThirdRowFifthColumn", 4.2f * w, -2.7f * w, BlockCell{2, 4}},
                      LandingCase{"HalfACellAboveStillRowZero", 1.0f * w, 0.5f * w, BlockCell{0, 1}},
                      LandingCase{"HalfACellLeftStillColumnZero", -0.5f * w, -3.1f * w, BlockCell{3, 0}},
                      LandingCase{"MoreThanHalfAbove", 0, 0.51f * w, std::nullopt},
                      LandingCase{"MoreThanHalfLeft", -0.51f * w, 0, std::nullopt},
                      // Past the right and bottom edges the cell is still named; the fit test refuses it.
                      LandingCase{"PastTheRightEdge", 10.2f * w, -1.0f * w, BlockCell{1, 10}},
                      LandingCase{"PastTheBottom", 0, -10.5f * w, BlockCell{10, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassicBoardGeometry, PieceCornerIsHalfTheShapeUpAndLeftOfItsCentre) {
    // A 2-row, 3-column piece held a little right of and below cell [4, 4]'s centre: its corner lies one and
    // a half cells left and one cell up, inside cell [3, 3].
    const eng::Vec2 centre = classic::cellCentre(4, 4) + eng::Vec2(0.1f * w, -0.1f * w);
    const eng::Vec2 corner = classic::pieceCorner(centre, 2, 3);
    EXPECT_FLOAT_EQ(corner.x, centre.x - 1.5f * w);
    EXPECT_FLOAT_EQ(corner.y, centre.y + 1.0f * w);
    EXPECT_EQ(classic::landingCell(corner.x, corner.y), (BlockCell{3, 3}));
}

}  // namespace
