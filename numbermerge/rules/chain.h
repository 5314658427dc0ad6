#pragma once
// A chain: detection pass, the merges of its groups, the rise of the pieces below gaps, and again, until a
// pass merges nothing. The scene plays each pass with its timings; `resolveChain` settles it at once.
#include <optional>
#include <vector>

#include "numbermerge/rules/detection.h"
#include "numbermerge/rules/resolution.h"

namespace merge {

struct Rise {
    int col = 0;
    int fromRow = 0;
    int toRow = 0;
};

struct MergeOutcome {
    int score = 0;          // sum of the values written
    int coinPieces = 0;     // coin-bearing pieces paid out (5 coins each)
    std::vector<int> made;  // values written, in order
};

struct PassResult {
    std::vector<MergePlan> merges;
    bool pieceClean = false;
};

// Detection and resolution of one pass on the board as it stands (positions are the cells' centres).
PassResult runPass(const Board& board, std::optional<CellPos> reference, std::optional<CellPos> fireIndex,
                   const BoardGeometry& geometry);
// Every mover leaves its cell (paying its coin); the target takes the value. The target of a pair also pays
// its coin; the target of a larger group keeps it.
void applyMerge(Board& board, const MergePlan& plan, MergeOutcome& outcome);
// The pieces of rows 1..6 rise by the number of empty cells above them, in scan order; the overflow row
// stays.
std::vector<Rise> planRise(const Board& board);
void applyRise(Board& board, const std::vector<Rise>& rises);
// Where the piece in `cell` is after the rise: a rewarded tile is found where it went, not where it was.
CellPos followRise(CellPos cell, const std::vector<Rise>& rises);

struct ChainOutcome {
    int passes = 0;
    int merges = 0;
    MergeOutcome totals;
    bool pieceClean = false;  // of the first pass
    // The latest merge of the chain (what the end of the chain rewards), in the cell its piece rose to;
    // value 0 when nothing merged.
    int lastValue = 0;
    CellPos lastCell{-1, -1};
};

ChainOutcome resolveChain(Board& board, std::optional<CellPos> landed, std::optional<CellPos> fireIndex,
                          const BoardGeometry& geometry);

// Game over: rows 0..6 are full and no column's row-6 value equals the current card.
bool isGameOver(const Board& board, int currentValue);
// The loss warning is on with 5 or fewer empty cells.
inline constexpr int kWarnBlankCells = 5;
inline bool lossWarning(const Board& board) {
    return board.blankCount() <= kWarnBlankCells;
}

}  // namespace merge
