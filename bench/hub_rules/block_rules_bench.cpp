// Speed of the block rules' hot queries on a 10x10 board.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/block_bench_support.h"
#include "engine/core/random.h"
#include "hub/rules/block_check.h"

namespace {

using bench_support::loadClassic;

// Times the fit, line-clear and deal queries on fixed or seeded boards, so that runs can be
// compared. Each benchmark first calls loadClassic, since the pieces come from the shared
// typeBlocklist, then prepares its board and pieces outside the timed loop. Where the outcome
// decides how much work is timed, an untimed call checks it and aborts on a mismatch.
BlockStage midGameBoard() {
    const char* rows[] = {"##.###.##.", "#..##...##", "###.####.#", ".#..#..###", "##.#######",
                          "#...##..##", "##.###.#.#", "#.#..##..#", "####.#####", ".##.##.##."};
    return bench_support::stageFromRows(rows);
}

// Returns the first listed shape of that type as a pointer into typeBlockList, so it is valid only
// while the list stays unchanged. An unknown type aborts, so callers never get null.
const BlockItem* shapeWith(int type) {
    for (const BlockItem& shape : Q5_BLOCK_Check::typeBlockList)
        if (shape.type == type) return &shape;
    std::abort();
}

// Big pieces on the mid-game board: no rotation fits, so every rotation of every piece is tried.
void BM_AnyOfThreeFitsAllRotations_NoneFits(benchmark::State& state) {
    loadClassic();
    const BlockStage stage = midGameBoard();
    const BlockItem* tray[3] = {shapeWith(1), shapeWith(9), shapeWith(12)};  // 3x3, bar of 5, big corner
    // Without this check, a change to the shapes or the board could turn the loop into timing a
    // successful search unnoticed.
    if (Q5_BLOCK_Check::checkAnyCanSet(tray, stage, true)) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(Q5_BLOCK_Check::checkAnyCanSet(tray, stage, true));
}
BENCHMARK(BM_AnyOfThreeFitsAllRotations_NoneFits);

void BM_AnyOfThreeFitsAllRotations_LastRotationFits(benchmark::State& state) {
    loadClassic();
    BlockStage stage(10, 10, BlockCode::Block);
    stage.at(6, 4) = stage.at(7, 4) = stage.at(8, 4) = stage.at(8, 5) = BlockCode::Empty;  // an L
    // Only four cells are empty, so the 3x3 (nine cells) and the bar of 5 cannot fit in any
    // rotation; success must come from the third piece.
    const BlockItem* tray[3] = {shapeWith(1), shapeWith(9), shapeWith(10)};
    if (!Q5_BLOCK_Check::checkAnyCanSet(tray, stage, true)) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(Q5_BLOCK_Check::checkAnyCanSet(tray, stage, true));
}
BENCHMARK(BM_AnyOfThreeFitsAllRotations_LastRotationFits);

// The lines a 2x2 completes at a fitting origin (two rows of the mid-game board plus a column).
void BM_FullLinesAfterPlacement(benchmark::State& state) {
    loadClassic();
    BlockStage stage = midGameBoard();
    for (int m = 0; m < 10; ++m) stage.at(4, m) = stage.at(5, m) = BlockCode::Block;
    // Reopens a 2x2 hole in the two rows just filled, so the square placed at {4, 2} completes
    // both.
    stage.at(4, 2) = stage.at(4, 3) = stage.at(5, 2) = stage.at(5, 3) = BlockCode::Empty;
    const BlockItem* square = shapeWith(4);
    if (!Q5_BLOCK_Check::checkBlockCanSetNM(*square, {4, 2}, stage)) std::abort();
    for (auto _ : state) {
        BlockLines lines = Q5_BLOCK_Check::checkClearNumAfterSet(*square, {4, 2}, stage);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_FullLinesAfterPlacement);

void BM_FullLinesAfterPlacement_NoLine(benchmark::State& state) {
    loadClassic();
    const BlockStage stage = midGameBoard();
    const BlockItem* single = &Q5_BLOCK_Check::typeBlockList.front();
    for (auto _ : state) {
        // Row 1 is "#..##...##": filling its cell 1 leaves other gaps, and column 1 is still open
        // at row 5, so no line completes.
        BlockLines lines = Q5_BLOCK_Check::checkClearNumAfterSet(*single, {1, 1}, stage);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_FullLinesAfterPlacement_NoLine);

void BM_FullLineCountAfterPlacement(benchmark::State& state) {
    loadClassic();
    const BlockStage stage = midGameBoard();
    const BlockItem* single = &Q5_BLOCK_Check::typeBlockList.front();
    // Same board, piece and cell as the NoLine case, so the two timings compare counting lines
    // with returning them.
    for (auto _ : state) benchmark::DoNotOptimize(Q5_BLOCK_Check::countClearAfterSet(*single, {1, 1}, stage));
}
BENCHMARK(BM_FullLineCountAfterPlacement);

// One deal of three with every shape unlocked, on the given board.
void dealBench(benchmark::State& state, const BlockStage& stage) {
    loadClassic();
    // Seeded once, outside the loop: each run starts the shared generator from the same state,
    // which is not reset between iterations.
    eng::random().seed(1);
    for (auto _ : state) {
        auto tray = Q5_BLOCK_Check::getBasketList(3, stage, 100000);
        benchmark::DoNotOptimize(tray.data());
    }
}
void BM_DealThree_EmptyBoard(benchmark::State& state) {
    dealBench(state, BlockStage(10, 10));
}
BENCHMARK(BM_DealThree_EmptyBoard);
void BM_DealThree_MidGame(benchmark::State& state) {
    dealBench(state, midGameBoard());
}
BENCHMARK(BM_DealThree_MidGame);
void BM_DealThree_RandomBoards(benchmark::State& state) {
    loadClassic();
    // A generator of its own with a fixed seed makes the same 64 boards every run, each with its
    // own fill chance from 0.2 to 0.8.
    eng::Random boards(9);
    std::vector<BlockStage> stages;
    for (int k = 0; k < 64; ++k) {
        BlockStage stage(10, 10);
        const float density = boards.rangeF(0.2f, 0.8f);
        for (int n = 0; n < 10; ++n)
            for (int m = 0; m < 10; ++m)
                if (boards.chance(density)) stage.at(n, m) = BlockCode::Block;
        stages.push_back(stage);
    }
    eng::random().seed(1);
    size_t k = 0;
    for (auto _ : state) {
        // The modulo cycles through the boards: iteration 64 deals on board 0 again.
        auto tray = Q5_BLOCK_Check::getBasketList(3, stages[k++ % stages.size()], 100000);
        benchmark::DoNotOptimize(tray.data());
    }
}
BENCHMARK(BM_DealThree_RandomBoards);

}  // namespace

BENCHMARK_MAIN();
