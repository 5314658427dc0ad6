// Goal: one turn's rules (drop, groups, gravity, chains until settled, rise) on a full board under 10 µs,
// with and without the steps the scene replays.
#include <benchmark/benchmark.h>

#include "colourblock/rules/turn.h"

namespace {

using namespace colourblock;

// Nine rows of alternating colours with no group, a gap under a yellow pair so the placed pair clears four
// and the cells above fall into a second group.
Board fullBoard() {
    Board board;
    const ItemColor stripes[] = {ItemColor::Blue, ItemColor::Red, ItemColor::Green,
                                 ItemColor::Blue, ItemColor::Red, ItemColor::Green};
    for (int y = 0; y < 9; ++y)
        for (int x = 2; x < xColumn; ++x) board.setSingle(x, y, stripes[(x + y) % 6]);
    board.setSingle(0, 0, ItemColor::Yellow);
    board.setSingle(0, 1, ItemColor::Yellow);
    board.setSingle(0, 2, ItemColor::Green);
    board.setSingle(1, 0, ItemColor::Green);
    return board;
}

// The yellow pair dropped on the full board, turn after turn; with `record`, the steps the scene replays too.
void runTurns(benchmark::State& state, bool record) {
    const Board start = fullBoard();
    Piece pair = pieceShape(2);
    for (auto& c : pair.selectArray) c.color = ItemColor::Yellow;
    eng::Random random(1);
    for (auto _ : state) {
        Board board = start;
        TurnSteps steps;
        TurnReport report = resolveTurn(board, board.place(pair, 1, 1), random, record ? &steps : nullptr);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(steps);
    }
}

void BM_TurnOnFullBoard(benchmark::State& state) {
    runTurns(state, false);
}
BENCHMARK(BM_TurnOnFullBoard)->Unit(benchmark::kMicrosecond);

// The turn as the scene runs it: every clear, fall and rise recorded with its board for the replay.
void BM_TurnOnFullBoardRecorded(benchmark::State& state) {
    runTurns(state, true);
}
BENCHMARK(BM_TurnOnFullBoardRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
