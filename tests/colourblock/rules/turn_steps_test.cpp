#include <gtest/gtest.h>

#include "board_fixture.h"
#include "colourblock/rules/turn.h"

namespace colourblock::test {
namespace {

// Applies a step's falls to a board of letters the way the scene moves its cell views: a batch (a whole
// bar) is lifted first and then set down.
std::vector<std::string> replayFalls(std::vector<std::string> rowsTopFirst,
                                     const std::vector<CellMove>& moves) {
    const int rows = static_cast<int>(rowsTopFirst.size());
    auto at = [&](Slot s) -> char& {
        return rowsTopFirst[static_cast<size_t>(rows - 1 - s.y)][static_cast<size_t>(s.x)];
    };
    for (size_t k = 0; k < moves.size();) {
        size_t end = k;
        std::vector<char> lifted;
        while (end < moves.size() && moves[end].batch == moves[k].batch) {
            lifted.push_back(at(moves[end].from));
            at(moves[end].from) = '.';
            ++end;
        }
        for (size_t m = k; m < end; ++m) at(moves[m].to) = lifted[m - k];
        k = end;
    }
    return rowsTopFirst;
}

TEST(ColourBlockTurnSteps, ChainIsRecordedClearFallClearRise) {
    Board board = boardFrom({"G.....", "Y.....", "YGG..."});
    Piece pair = pieceShape(1);
    for (auto& c : pair.selectArray) c.color = ItemColor::Yellow;
    std::vector<Slot> placed = board.place(pair, 1, 1);
    eng::Random random(3);
    TurnSteps steps;
    TurnReport report = resolveTurn(board, placed, random, &steps);
    ASSERT_EQ(report.lianJiNum, 2);
    std::vector<StepKind> kinds;
    for (const TurnStep& s : steps) kinds.push_back(s.kind);
    ASSERT_GE(kinds.size(), 4u);
    EXPECT_EQ(std::vector<StepKind>(kinds.begin(), kinds.begin() + 4),
              (std::vector<StepKind>{StepKind::Clear, StepKind::Fall, StepKind::Clear, StepKind::Rise}));
    EXPECT_EQ(steps[0].cells.size(), 4u);
    EXPECT_EQ(steps[2].cells.size(), 3u);
    // The green cell falls two rows in 0.6 s into the green pair's row.
    ASSERT_EQ(steps[1].moves.size(), 1u);
    EXPECT_EQ(steps[1].moves[0].from, (Slot{0, 2}));
    EXPECT_EQ(steps[1].moves[0].to, (Slot{0, 0}));
    EXPECT_FLOAT_EQ(steps[1].seconds, 0.6f);
    EXPECT_FLOAT_EQ(steps[3].seconds, 0.2f);
    // Each step's board is what the previous one becomes.
    EXPECT_EQ(replayFalls(rowsOf(steps[0].after, 3), steps[1].moves), rowsOf(steps[1].after, 3));
    EXPECT_EQ(rowsOf(steps.back().after, 3), rowsOf(board, 3));
}

TEST(ColourBlockTurnSteps, WholeBarFallsAsOneBatch) {
    Board board;
    addRowBar(board, 0, 3, "RGB");
    TurnSteps steps;
    settle(board, &steps);
    ASSERT_EQ(steps.size(), 1u);
    ASSERT_EQ(steps[0].moves.size(), 3u);
    for (const CellMove& m : steps[0].moves) {
        EXPECT_EQ(m.batch, steps[0].moves[0].batch);
        EXPECT_EQ(m.to.y, 0);
    }
    EXPECT_FLOAT_EQ(steps[0].seconds, 0.6f);  // three rows
}

}  // namespace
}  // namespace colourblock::test
