/*
 * Searches a sliding-wood board breadth-first, with the whole board packed into one 64-bit number,
 * three bits for a wood's place along its axis. `WoodPuzzle` precomputes cell masks, so that
 * testing a slide takes a few bit operations. Both searches use their growing state list as the
 * queue, and `StateTable` maps a state to its index there. `solveLevel` stops at the first solved
 * board, while `exploreComponent` gathers the reachable states and then measures distances back
 * from the solved ones.
 */
#include "blockmodes/savewood/rules/wood_solver.h"

#include <algorithm>

namespace savewood {

namespace {

// Open addressing from state to node index; states are never 0 after the +1 shift.
class StateTable {
  public:
    // The capacity stays a power of two so that `& mask_` can stand in for a modulo: 4096 expected
    // states give 8192 slots.
    explicit StateTable(size_t expected) {
        size_t capacity = 1024;
        while (capacity < expected * 2) capacity *= 2;
        keys_.assign(capacity, 0);
        values_.assign(capacity, 0);
        mask_ = capacity - 1;
    }
    // The node index of `state`, inserting `next` when it is new; `inserted` tells which.
    uint32_t findOrInsert(uint64_t state, uint32_t next, bool& inserted) {
        // Growing ahead of the probe keeps the table at most half full, so a probe in either
        // lookup runs into an empty slot and ends.
        if ((count_ + 1) * 2 > keys_.size()) grow();
        // A key of 0 marks an empty slot. The shift cannot overflow, since 21 woods fill 63 bits.
        const uint64_t key = state + 1;
        size_t slot = hash(key) & mask_;
        while (keys_[slot] != 0) {
            if (keys_[slot] == key) {
                inserted = false;
                return values_[slot];
            }
            slot = (slot + 1) & mask_;
        }
        keys_[slot] = key;
        values_[slot] = next;
        ++count_;
        inserted = true;
        return next;
    }
    // -1 when absent.
    long long find(uint64_t state) const {
        const uint64_t key = state + 1;
        size_t slot = hash(key) & mask_;
        while (keys_[slot] != 0) {
            if (keys_[slot] == key) return values_[slot];
            slot = (slot + 1) & mask_;
        }
        return -1;
    }

  private:
    // The mask keeps just the low bits, so the high ones, where later woods sit, are folded down
    // first.
    static size_t hash(uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<size_t>(key);
    }
    // A slot depends on the mask, so the keys are placed anew. They are distinct, which is why no
    // comparison is needed here, and `count_` stays as it is.
    void grow() {
        std::vector<uint64_t> keys = std::move(keys_);
        std::vector<uint32_t> values = std::move(values_);
        keys_.assign(keys.size() * 2, 0);
        values_.assign(keys.size() * 2, 0);
        mask_ = keys_.size() - 1;
        for (size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] == 0) continue;
            size_t slot = hash(keys[k]) & mask_;
            while (keys_[slot] != 0) slot = (slot + 1) & mask_;
            keys_[slot] = keys[k];
            values_[slot] = values[k];
        }
    }
    std::vector<uint64_t> keys_;
    std::vector<uint32_t> values_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

}  // namespace

WoodPuzzle::WoodPuzzle(const std::vector<WoodRecord>& woods) : woods_(woods) {
    woods_.resize(std::min(woods_.size(), kMaxWoods));
    for (size_t w = 0; w < woods_.size(); ++w) {
        const WoodRecord& wood = woods_[w];
        const bool heng = wood.axis == Axis::Heng;
        std::vector<uint64_t> masks;
        // The index of a mask is the position it belongs to: on six cells a wood of length 2 gets
        // five masks, for positions 0 to 4.
        for (int at = 0; at + wood.length <= kBoardCells; ++at) {
            uint64_t mask = 0;
            for (int k = 0; k < wood.length; ++k) {
                const int col = heng ? at + k : wood.col;
                const int row = heng ? wood.row : at + k;
                mask |= uint64_t{1} << (row * kBoardCells + col);
            }
            masks.push_back(mask);
        }
        cells_.push_back(std::move(masks));
        // The coordinate across the axis never changes, so it is left out: wood 2 at column 3 adds
        // 3 << 6 = 192.
        start_ |= static_cast<uint64_t>(heng ? wood.col : wood.row) << (3 * w);
        if (wood.hero) hero_ = w;
    }
}

bool WoodPuzzle::isGoal(uint64_t state) const {
    // Emptiness is tested first because `hero_` is 0 even without woods. On six cells a hero of
    // length 2 has to stand at position 4.
    return !woods_.empty() && position(state, hero_) == kBoardCells - woods_[hero_].length;
}

uint64_t WoodPuzzle::occupancy(uint64_t state) const {
    uint64_t occupied = 0;
    for (size_t w = 0; w < woods_.size(); ++w) occupied |= cells_[w][static_cast<size_t>(position(state, w))];
    return occupied;
}

std::vector<WoodRecord> WoodPuzzle::woodsAt(uint64_t state) const {
    std::vector<WoodRecord> moved = woods_;
    for (size_t w = 0; w < moved.size(); ++w)
        (moved[w].axis == Axis::Heng ? moved[w].col : moved[w].row) = position(state, w);
    return moved;
}

WoodSolution solveLevel(const std::vector<WoodRecord>& woods, size_t maxStates) {
    WoodSolution solution;
    if (woods.empty() || woods.size() > WoodPuzzle::kMaxWoods) return solution;
    const WoodPuzzle puzzle(woods);
    std::vector<uint64_t> states{puzzle.start()};
    // Node k is described by entry k of these lists. The start is its own parent with a blank
    // move, and the walk back stops there.
    std::vector<uint32_t> parents{0};
    std::vector<WoodMove> moves{WoodMove{}};
    StateTable seen(4096);
    bool inserted = false;
    seen.findOrInsert(puzzle.start(), 0, inserted);
    std::vector<int> depth{0};
    long long goal = puzzle.isGoal(puzzle.start()) ? 0 : -1;
    for (size_t head = 0; head < states.size() && goal < 0; ++head) {
        if (states.size() > maxStates) break;
        const uint32_t from = static_cast<uint32_t>(head);
        puzzle.forEachMove(states[head], [&](uint64_t next, const WoodMove& move) {
            if (goal >= 0) return;
            seen.findOrInsert(next, static_cast<uint32_t>(states.size()), inserted);
            if (!inserted) return;
            states.push_back(next);
            parents.push_back(from);
            moves.push_back(move);
            depth.push_back(depth[from] + 1);
            // States are found in order of depth, so the first solved one found already has the
            // fewest moves.
            if (puzzle.isGoal(next)) goal = static_cast<long long>(states.size() - 1);
        });
    }
    solution.statesSeen = states.size();
    if (goal < 0) return solution;
    solution.moves = depth[static_cast<size_t>(goal)];
    for (size_t node = static_cast<size_t>(goal); node != 0; node = parents[node])
        solution.path.push_back(moves[node]);
    std::reverse(solution.path.begin(), solution.path.end());
    return solution;
}

WoodComponent exploreComponent(const WoodPuzzle& puzzle, size_t maxStates) {
    WoodComponent component;
    StateTable seen(4096);
    bool inserted = false;
    component.states.push_back(puzzle.start());
    seen.findOrInsert(puzzle.start(), 0, inserted);
    for (size_t head = 0; head < component.states.size() && component.states.size() <= maxStates; ++head) {
        puzzle.forEachMove(component.states[head], [&](uint64_t next, const WoodMove&) {
            seen.findOrInsert(next, static_cast<uint32_t>(component.states.size()), inserted);
            if (inserted) component.states.push_back(next);
        });
    }
    component.complete = component.states.size() <= maxStates;
    // Moves undo each other, so distances to the solved states come from one search started at all of them.
    component.distance.assign(component.states.size(), -1);
    std::vector<uint32_t> queue;
    for (size_t k = 0; k < component.states.size(); ++k)
        if (puzzle.isGoal(component.states[k])) {
            component.distance[k] = 0;
            queue.push_back(static_cast<uint32_t>(k));
        }
    for (size_t head = 0; head < queue.size(); ++head) {
        const uint32_t from = queue[head];
        puzzle.forEachMove(component.states[from], [&](uint64_t next, const WoodMove&) {
            const long long index = seen.find(next);
            // A neighbour is absent when the first search stopped early; one with a distance was
            // already reached by a path at least as short.
            if (index < 0 || component.distance[static_cast<size_t>(index)] >= 0) return;
            component.distance[static_cast<size_t>(index)] = component.distance[from] + 1;
            queue.push_back(static_cast<uint32_t>(index));
        });
    }
    return component;
}

}  // namespace savewood
