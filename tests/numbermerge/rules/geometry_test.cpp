/*
 * Pins the layout arithmetic between cells and panel coordinates. The x axis has its zero at the
 * middle column and y runs downward as negative numbers; the same column step serves both
 * directions, from cell to centre and from x back to column.
 */
#include "numbermerge/rules/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardGeometryTest, DefaultPanelGivesTheDocumentedPieceSize) {
    merge::BoardGeometry geometry;
    EXPECT_FLOAT_EQ(geometry.pieceSize().x, 102.0f);
    EXPECT_NEAR(geometry.pieceSize().y, 695.0f / 7.0f, 1e-4);
}

struct CellCase {
    int row, col;
    float x, y;
};

TEST(BoardGeometryTest, CellCentresFollowTheLayout) {
    merge::BoardGeometry geometry;
    const float h = 695.0f / 7.0f;
    // Columns lie 112 apart around column 2, rows h + 10 apart below a margin of 2. Row 0 gives -2
    // - 49.642857 = -51.642857. Rows 7 and 8 follow the same formula.
    for (const CellCase c :
         {CellCase{0, 2, 0, -51.642857f}, CellCase{6, 0, -224, -707.357143f}, CellCase{0, 4, 224, -2 - h / 2},
          CellCase{7, 1, -112, -7 * (h + 10) - 2 - h / 2}, CellCase{8, 3, 112, -8 * (h + 10) - 2 - h / 2}}) {
        const merge::Vec at = geometry.cellPos(c.row, c.col);
        EXPECT_NEAR(at.x, c.x, 1e-3) << c.row << "," << c.col;
        EXPECT_NEAR(at.y, c.y, 1e-3) << c.row << "," << c.col;
    }
}

TEST(BoardGeometryTest, ColumnsOnAStepOf112) {
    merge::BoardGeometry geometry;
    // An x on an edge belongs to the column on its left, as 168 gives 3 and -168 gives 0, except
    // that -56 goes to the middle column. Anything outside gives -1 or 5, however far away.
    const std::pair<float, int> cases[] = {{0, 2},     {56, 2},     {-56, 2},  {56.5f, 3},  {-56.5f, 1},
                                           {168, 3},   {168.5f, 4}, {-168, 0}, {280, 4},    {-279, 0},
                                           {-280, -1}, {-281, -1},  {281, 5},  {-5000, -1}, {5000, 5}};
    for (const auto& [x, column] : cases) EXPECT_EQ(geometry.columnAt(x), column) << "x = " << x;
}

TEST(BoardGeometryTest, EveryCellCentreMapsBackToItsColumn) {
    merge::BoardGeometry geometry({600, 800});
    for (int col = 0; col < merge::kCols; ++col)
        EXPECT_EQ(geometry.columnAt(geometry.cellPos(3, col).x), col);
}

}  // namespace
