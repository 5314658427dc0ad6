/*
 * Collects the groups of equal neighbouring values in one pass over the board. The start cells are
 * taken in row order, grow sends the fixed probes from each, and probe decides whether a cell
 * joins. The visited marks last for the whole pass, so a cell is in one list at most and a Scan
 * serves a single run.
 */
#include "numbermerge/rules/detection.h"

#include <array>

namespace merge {

namespace {

class Scan {
  public:
    Scan(const Board& board, std::optional<CellPos> reference) : board_(board), reference_(reference) {}

    DetectionPass run() {
        DetectionPass pass;
        // One scratch list for every start cell: most start cells stay alone and cost no allocation.
        std::vector<CellPos> group;
        group.reserve(kCells);
        for (int row = 0; row < kJudgeRows; ++row) {
            for (int col = 0; col < kCols; ++col) {
                if (!board_.at(row, col).occupied() || visited(row, col)) continue;
                group.assign(1, CellPos{row, col});
                // The mark keeps later start cells from pulling this one into their lists, even if
                // it stays alone.
                mark(row, col);
                grow(row, col, board_.at(row, col).value, group);
                if (group.size() >= 2) pass.groups.push_back(group);
            }
        }
        pass.pieceClean = pieceClean_;
        return pass;
    }

  private:
    // The three further probes of an arm run only if its neighbour was newly listed. A 2 x 2 block
    // starting at (0, 0) is listed as (0, 0), (1, 0), (1, 1), (0, 1): the down arm finds the
    // diagonal before the right arm gets there.
    void grow(int r, int c, int v, std::vector<CellPos>& list) {
        if (probe(r - 1, c, v, list)) {
            probe(r - 2, c, v, list);
            probe(r - 1, c + 1, v, list);
            probe(r - 1, c - 1, v, list);
        }
        if (probe(r + 1, c, v, list)) {
            probe(r + 2, c, v, list);
            probe(r + 1, c + 1, v, list);
            probe(r + 1, c - 1, v, list);
        }
        if (probe(r, c - 1, v, list)) {
            probe(r, c - 2, v, list);
            probe(r - 1, c - 1, v, list);
            probe(r + 1, c - 1, v, list);
        }
        if (probe(r, c + 1, v, list)) {
            probe(r, c + 2, v, list);
            probe(r - 1, c + 1, v, list);
            probe(r + 1, c + 1, v, list);
        }
    }

    bool probe(int row, int col, int v, std::vector<CellPos>& list) {
        // The bounds check has to come first, because probes from an edge cell ask for rows or
        // columns as low as -2.
        if (!onBoard(row, col)) return false;
        const Cell& cell = board_.at(row, col);
        if (!cell.occupied() || cell.value != v || visited(row, col)) return false;
        mark(row, col);
        if (reference_ && board_.at(*reference_).occupied() && reference_->row == row &&
            reference_->col == col)
            pieceClean_ = true;
        list.push_back({row, col});
        return true;
    }

    bool visited(int row, int col) const { return visited_[static_cast<size_t>(row * kCols + col)]; }
    void mark(int row, int col) { visited_[static_cast<size_t>(row * kCols + col)] = true; }

    const Board& board_;
    std::optional<CellPos> reference_;
    std::array<bool, kCells> visited_{};
    bool pieceClean_ = false;
};

}  // namespace

DetectionPass detectGroups(const Board& board, std::optional<CellPos> reference) {
    return Scan(board, reference).run();
}

}  // namespace merge
