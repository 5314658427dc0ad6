#include "colourblock/rules/aim.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace colourblock::test {
namespace {

TEST(ColourBlockAim, HoveredHalfChoosesTheColumnsOfEvenWidths) {
    struct Case {
        int mode;
        int column;
        ItemDirection half;
        int selectX;
    } cases[] = {
        {1, 3, ItemDirection::Left, 2},   // a 2-wide piece: right column over the hovered cell
        {1, 3, ItemDirection::Right, 3},  // left column over it
        {5, 0, ItemDirection::Right, 0},
        {3, 3, ItemDirection::Left, 2},  // odd widths centre on the hovered column, either half
        {3, 3, ItemDirection::Right, 2},
        {2, 4, ItemDirection::Left, 4},
    };
    for (const Case& c : cases) {
        Piece piece = pieceShape(c.mode);
        EXPECT_EQ(aimFor(piece.w, piece.h, c.column, 5, c.half).selectX, c.selectX)
            << "mode " << c.mode << " column " << c.column;
    }
}

TEST(ColourBlockAim, GhostRowsFromTheHoveredRow) {
    Board board = boardFrom({"......", "......", "...R..", "......", "......", "......", "......"});
    // Row 4 holds a red cell at column 3.
    struct Case {
        int mode;
        int column;
        int hoveredRow;
        std::optional<int> ghost;
    } cases[] = {
        {3, 1, -2, 0},             // hover row under the board: a flat bar starts at row 0
        {3, 1, -1, 0},             // starts at row 1 and slides to row 0
        {3, 1, 8, 0},              // from row 10 all the way down
        {3, 1, 9, std::nullopt},   // start row 11 lies above the board
        {3, 3, 2, std::nullopt},   // start row 4 is blocked by the red cell: no ghost, lower rows free
        {3, 3, 4, 5},              // from row 6 it stops above the red cell
        {4, 3, 5, 5},              // a 3-high bar: middle row at hovered + 2, box bottom one below
        {4, 0, -2, std::nullopt},  // its box would start below the board
    };
    for (const Case& c : cases) {
        Piece piece = pieceShape(c.mode);
        Aim aim = aimFor(piece.w, piece.h, c.column, c.hoveredRow, ItemDirection::Left);
        EXPECT_EQ(ghostRow(board, piece, aim), c.ghost) << "mode " << c.mode << " row " << c.hoveredRow;
    }
}

}  // namespace
}  // namespace colourblock::test
