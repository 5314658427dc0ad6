#pragma once
// A breadth-first solver over the board's cells: a move slides one wood any number of free cells along its
// axis (one drag of the player), and a board is solved when the hero has reached the last cells of the exit
// row, from where the drag carries it out. Boards are states of one coordinate per wood.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "blockmodes/savewood/rules/wood_level.h"

namespace savewood {

struct WoodMove {
    size_t wood = 0;  // index in the level's woods
    int from = 0;     // first cell's column (horizontal) or row (vertical)
    int to = 0;
};

struct WoodSolution {
    int moves = -1;  // -1: no solution within the search bound
    std::vector<WoodMove> path;
    size_t statesSeen = 0;
    bool solved() const { return moves >= 0; }
};

class WoodPuzzle {
  public:
    static constexpr size_t kMaxWoods = 21;  // three bits a wood in a 64-bit state

    // Woods must form a valid level (see parseLevel).
    explicit WoodPuzzle(const std::vector<WoodRecord>& woods);

    uint64_t start() const { return start_; }
    bool isGoal(uint64_t state) const;
    // Every state one move away, with the move that reaches it.
    template <class Visit>
    void forEachMove(uint64_t state, Visit&& visit) const;
    // The level's woods moved to the positions of `state`.
    std::vector<WoodRecord> woodsAt(uint64_t state) const;
    size_t size() const { return woods_.size(); }

  private:
    int position(uint64_t state, size_t wood) const { return static_cast<int>((state >> (3 * wood)) & 7u); }
    uint64_t occupancy(uint64_t state) const;

    std::vector<WoodRecord> woods_;
    std::vector<std::vector<uint64_t>> cells_;  // per wood, per position: its cell mask
    uint64_t start_ = 0;
    size_t hero_ = 0;
};

// Fewest moves from the level's board to a solved one, with one shortest path; states past `maxStates`
// stop the search unsolved.
WoodSolution solveLevel(const std::vector<WoodRecord>& woods, size_t maxStates = 1u << 21);

// Every state reachable from the level's board with its distance to the nearest solved state (-1 where
// none is reachable), for generators picking the hardest board of a family.
struct WoodComponent {
    std::vector<uint64_t> states;
    std::vector<int> distance;
    bool complete = true;  // false: the search stopped at maxStates and the distances are not to be trusted
};
WoodComponent exploreComponent(const WoodPuzzle& puzzle, size_t maxStates = 1u << 21);

template <class Visit>
void WoodPuzzle::forEachMove(uint64_t state, Visit&& visit) const {
    const uint64_t occupied = occupancy(state);
    for (size_t w = 0; w < woods_.size(); ++w) {
        const int at = position(state, w);
        const uint64_t others = occupied & ~cells_[w][static_cast<size_t>(at)];
        const uint64_t cleared = state & ~(uint64_t{7} << (3 * w));
        for (int to = at - 1; to >= 0 && !(cells_[w][static_cast<size_t>(to)] & others); --to)
            visit(cleared | (static_cast<uint64_t>(to) << (3 * w)), WoodMove{w, at, to});
        const int last = kBoardCells - woods_[w].length;
        for (int to = at + 1; to <= last && !(cells_[w][static_cast<size_t>(to)] & others); ++to)
            visit(cleared | (static_cast<uint64_t>(to) << (3 * w)), WoodMove{w, at, to});
    }
}

}  // namespace savewood
