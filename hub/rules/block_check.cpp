/*
 * Answers the questions a block board raises: where a shape fits, which lines a drop fills, how
 * far cells can fall and where a bomb may go. Most queries turn the stage into a BoardBits
 * snapshot, get a mask of origins or covered cells from the bit helpers, and test it against the
 * line masks for that board size. Loading a catalogue comes first, since it sets both the shape
 * list and the flag that decides whether boxes count as lines. Family lookups return pointers into
 * that list.
 */
#include "hub/rules/block_check.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/core/log.h"
#include "hub/rules/block_bits.h"
#include "hub/rules/block_catalogue.h"
#include "hub/rules/block_shuffle.h"

std::vector<BlockItem> Q5_BLOCK_Check::typeBlockList;
bool Q5_BLOCK_Check::isSudoku = false;
bool Q5_BLOCK_Check::scoreCheck = true;

namespace {

// Bits come out lowest first and an index is n * cols + m, so the cells are row-major: on a
// 10-column board bit 23 becomes [2, 3].
std::vector<BlockCell> cellsOf(const BoardBits& board, BlockBits bits) {
    std::vector<BlockCell> cells;
    cells.reserve(static_cast<size_t>(blockBitCount(bits)));
    forEachBlockBit(bits, [&](int index) { cells.push_back(board.cellAt(index)); });
    return cells;
}

template <class Visit>
void forEachFullLine(const BoardBits& board, BlockBits filled, bool withBoxes, Visit&& visit) {
    const BlockLineSet& set = blockLineSet(board.rows, board.cols, withBoxes);
    for (int k = 0; k < set.count; ++k) {
        const BlockLineMask& line = set.lines[static_cast<size_t>(k)];
        // A line is full when none of its cells lies outside the filled mask.
        if ((line.cells & ~filled) == 0) visit(line);
    }
}

BlockLines fullLines(const BoardBits& board, BlockBits filled, bool withBoxes) {
    const BlockLineSet& set = blockLineSet(board.rows, board.cols, withBoxes);
    // Finding the full lines first gives the exact size to reserve. On a 9x9 board with boxes,
    // bits 0..8 are boxes, 9..17 rows and 18..26 columns, so taking the lowest bit first keeps the
    // set's order.
    uint32_t full = 0;  // bit k: line k of the set
    for (int k = 0; k < set.count; ++k)
        full |= (set.lines[static_cast<size_t>(k)].cells & ~filled) == 0 ? uint32_t{1} << k : 0;
    BlockLines lines;
    lines.reserve(static_cast<size_t>(std::popcount(full)));
    for (; full != 0; full &= full - 1)
        lines.push_back(blockLineCells(set.lines[static_cast<size_t>(std::countr_zero(full))]));
    return lines;
}

// Counts without building cell lists, for callers that need just the number.
int fullLineCount(const BoardBits& board, BlockBits filled, bool withBoxes) {
    int count = 0;
    forEachFullLine(board, filled, withBoxes, [&](const BlockLineMask&) { ++count; });
    return count;
}

}  // namespace

bool Q5_BLOCK_Check::initBlockItem(std::string_view json, bool sudoku) {
    // Set before the text is read, so the mode changes even when the load ends with no shapes.
    isSudoku = sudoku;
    const std::span<const int> unlockTable =
        sudoku ? std::span<const int>(sudokuUnlockScore) : std::span<const int>(normalUnlockScore);
    const std::span<const int> weightTable =
        sudoku ? std::span<const int>(sudokuWeight) : std::span<const int>(normalWeight);
    std::vector<BlockItem> kept;
    for (BlockItem& shape : readBlockCatalogue(json)) {
        // The filter works one way: a nine-grid load also keeps shapes without the flag.
        if (!sudoku && shape.isSudoku) continue;
        // Types are 1-based and index both tables, so the range is checked before the lookups
        // below. A classic shape of type 5 reads row 4: unlock score 120, weight 100.
        if (shape.type < 1 || shape.type > static_cast<int>(unlockTable.size())) {
            eng::logWarn("block catalogue: shape id ", shape.id, " skipped: type ", shape.type,
                         " outside 1..", unlockTable.size());
            continue;
        }
        shape.unlockScore = unlockTable[static_cast<size_t>(shape.type - 1)];
        shape.weight = weightTable[static_cast<size_t>(shape.type - 1)];
        kept.push_back(std::move(shape));
    }
    if (!kept.empty() && !isSingleCellShape(kept.front())) {
        eng::logWarn("block catalogue: first shape (id ", kept.front().id,
                     ") is not the single cell [[1]]; the shapes are kept as they are");
    }
    if (kept.empty()) eng::logError("block catalogue: empty; the generator will deal nothing");
    typeBlockList = std::move(kept);
    return !typeBlockList.empty();
}

// Walks the shape's cells and gives up at the first that cannot be placed. A shape with no cells
// yields an engaged but empty list, so callers should test the optional, not the list's size.
std::optional<BlockLine> Q5_BLOCK_Check::checkBlockCanSetNM(const blockItem& block, BlockCell nm,
                                                            const BlockStage& stage) {
    if (block.oversized()) return std::nullopt;
    BlockLine cells;
    cells.reserve(block.cells().size());
    for (const BlockOffset& cell : block.cells()) {
        const int n = nm.n + cell.i;
        const int m = nm.m + cell.j;
        // The bounds test must come first, as it keeps at() from being asked for a cell off the
        // board.
        if (!stage.contains(n, m) || stage.at(n, m) != BlockCode::Empty) return std::nullopt;
        cells.push_back({n, m});
    }
    return cells;
}

// Tries every board cell as origin, a wider range than getCanSetNum uses. On a 10-row board a
// 3-row matrix with cells only in its top row may fit at n = 9 here, while getCanSetNum stops at n
// = 8.
bool Q5_BLOCK_Check::checkBlockCanSet(const blockItem& block, const BlockStage& stage) {
    return fitOrigins(BoardBits::of(stage), block, BlockOrigins::Board) != 0;
}

std::vector<BlockCell> Q5_BLOCK_Check::getCanSetNum(const blockItem& block, const BlockStage& stage) {
    const BoardBits board = BoardBits::of(stage);
    return cellsOf(board, fitOrigins(board, block, BlockOrigins::Matrix));
}

bool Q5_BLOCK_Check::checkAnyCanSet(std::span<const blockItem* const> pieces, const BlockStage& stage,
                                    bool withRotations) {
    const BoardBits board = BoardBits::of(stage);
    // Null entries, such as used tray slots, are passed over here and in the rotation search.
    for (const blockItem* piece : pieces)
        if (piece && fitOrigins(board, *piece, BlockOrigins::Board) != 0) return true;
    if (!withRotations) return false;
    for (const blockItem& shape : typeBlockList) {
        // Rotations are found by shared type. The address test spares a shape a second try when it
        // is itself the only piece of its type; a piece that is a copy is merely tried again.
        const bool samePieceType = std::any_of(pieces.begin(), pieces.end(), [&](const blockItem* piece) {
            return piece && piece != &shape && piece->type == shape.type;
        });
        if (samePieceType && fitOrigins(board, shape, BlockOrigins::Board) != 0) return true;
    }
    return false;
}

// Lines that were full before the drop are reported too, because the covered cells are added to
// the whole filled mask.
BlockLines Q5_BLOCK_Check::checkClearNumAfterSet(const blockItem& block, BlockCell nm,
                                                 const BlockStage& stage) {
    const BoardBits board = BoardBits::of(stage);
    return fullLines(board, board.filled | coveredCells(board, block, nm), isSudoku);
}

int Q5_BLOCK_Check::countClearAfterSet(const blockItem& block, BlockCell nm, const BlockStage& stage) {
    const BoardBits board = BoardBits::of(stage);
    return fullLineCount(board, board.filled | coveredCells(board, block, nm), isSudoku);
}

BlockLines Q5_BLOCK_Check::getCanClearList(const BlockStage& stage) {
    const BoardBits board = BoardBits::of(stage);
    return fullLines(board, board.filled, isSudoku);
}

// Counts cells coded empty, which is not the same as all cells that fail the filled test.
int Q5_BLOCK_Check::getStageEmptyNum(const BlockStage& stage) {
    return blockBitCount(BoardBits::of(stage).empty);
}

BlockStage Q5_BLOCK_Check::getMoveObj(const BlockStage& stage) {
    BlockStage fall(stage.rows(), stage.cols(), 0);
    for (int m = 0; m < stage.cols(); ++m) {
        // Scanning upwards lets one counter serve the whole column. Filled, open, filled, open
        // from the top gives 2, 0, 1, 0.
        int openBelow = 0;
        for (int n = stage.rows() - 1; n >= 0; --n) {
            if (blockCodeFilled(stage.at(n, m)))
                fall.at(n, m) = openBelow;
            else
                ++openBelow;
        }
    }
    return fall;
}

const BlockItem* Q5_BLOCK_Check::getBlockById(int id) {
    for (const blockItem& shape : typeBlockList)
        if (shape.id == id) return &shape;
    return nullptr;
}

// Needs a match on both type and id, otherwise the result is null. In a family of three the last
// wraps to the first, and a family of one returns itself.
const BlockItem* Q5_BLOCK_Check::getSameTypeNext(const blockItem& block) {
    std::vector<const blockItem*> family;
    for (const blockItem& shape : typeBlockList)
        if (shape.type == block.type) family.push_back(&shape);
    for (size_t k = 0; k < family.size(); ++k)
        if (family[k]->id == block.id) return family[(k + 1) % family.size()];
    return nullptr;
}

bool Q5_BLOCK_Check::checkBothSame(const blockItem& first, const blockItem& second) {
    // Equal ids settle it without looking at the matrices. Otherwise position counts: the same
    // figure with an extra blank row is a different shape.
    if (first.id == second.id) return true;
    const BlockMatrix& a = first.data();
    const BlockMatrix& b = second.data();
    if (a.size() != b.size()) return false;
    if (!a.empty() && a.front().size() != b.front().size()) return false;
    // Cell by cell over the first shape's rows; a cell the second shape's row lacks differs.
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < a[i].size(); ++j) {
            if (j >= b[i].size() || a[i][j] != b[i][j]) return false;
        }
    }
    return true;
}

// Gives 0 to 4. Steps off the board add nothing, and the cell at [n, m] itself is not examined.
int Q5_BLOCK_Check::checkCubeRoundNum(int n, int m, const BlockStage& stage) {
    constexpr std::array<BlockCell, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    int occupied = 0;
    for (const BlockCell& step : kSteps) {
        const int nn = n + step.n;
        const int mm = m + step.m;
        if (stage.contains(nn, mm) && stage.at(nn, mm) != BlockCode::Empty) ++occupied;
    }
    return occupied;
}

std::optional<BlockCell> Q5_BLOCK_Check::getBombPlaceNM(const BlockStage& stage) {
    if (typeBlockList.empty()) {
        eng::logWarn("block rules: no catalogue loaded; no bomb placed");
        return std::nullopt;
    }
    std::vector<BlockCell> spots;
    for (int n = 0; n < stage.rows(); ++n)
        for (int m = 0; m < stage.cols(); ++m)
            if (stage.at(n, m) == BlockCode::Empty && checkCubeRoundNum(n, m, stage) > 0)
                spots.push_back({n, m});
    // Shuffling and then taking the first spot that passes makes the choice random while testing
    // no more spots than needed.
    blockShuffle(spots);
    const BoardBits board = BoardBits::of(stage);
    const blockItem& single = typeBlockList.front();
    // The count includes lines already full, so a board that still holds one gets no bomb spot;
    // clear lines before asking. An entirely empty board gives none either, as no cell has a
    // neighbour.
    for (const BlockCell& spot : spots)
        if (fullLineCount(board, board.filled | coveredCells(board, single, spot), isSudoku) == 0)
            return spot;
    return std::nullopt;
}
