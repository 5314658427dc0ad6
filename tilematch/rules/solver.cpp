/*
 * Searches depth first for a tap order that clears the board, and checks such orders against the
 * bar rules. solveDeal runs one Search, whose run calls take, recurses and calls untake, so a
 * failed branch leaves the board and bar as it found them. replayWins plays a move list through
 * CollectionBar instead, and leastBarPressure repeats solveDeal with growing bar capacities.
 */
#include "tilematch/rules/solver.h"

#include <algorithm>
#include <unordered_set>

#include "tilematch/rules/bar.h"
#include "tilematch/rules/deal.h"

namespace zapi {

namespace {

struct Search {
    const CoverGraph& graph;
    const std::vector<int>& faces;
    SolveLimits limits;
    int kinds = 0;
    std::vector<uint8_t> onBoard;
    std::vector<int> blockers;  // coverers still on the board, per tile
    std::vector<int> inBar;     // per kind
    int barSize = 0;
    int left = 0;
    std::vector<int> moves;
    // Positions already entered, by the hash of the tiles taken. The bar needs no part in it: its
    // count per kind is the tiles taken modulo 3, whatever their order.
    std::unordered_set<uint64_t> seen;
    uint64_t hash = 0;
    std::vector<uint64_t> keys;
    int nodes = 0;
    int peak = 0;
    int bestPeak = 0;

    Search(const CoverGraph& g, const std::vector<int>& f, SolveLimits l) : graph(g), faces(f), limits(l) {
        const int n = g.size();
        for (int face : f) kinds = std::max(kinds, face + 1);
        onBoard.assign(n, 1);
        blockers.resize(n);
        for (int t = 0; t < n; ++t) blockers[t] = static_cast<int>(g.coveredBy(t).size());
        inBar.assign(kinds, 0);
        left = n;
        DealRandom random(0x7113);
        keys.resize(n);
        for (auto& k : keys) k = random.next();
    }

    void take(int t) {
        onBoard[t] = 0;
        // XOR with the tile's key gives the same hash for every tap order of the same tiles, and a
        // second XOR in untake removes it.
        hash ^= keys[t];
        --left;
        for (int d : graph.covering(t)) --blockers[d];
        int& count = inBar[faces[t]];
        if (count == 2) {
            count = 0;
            barSize -= 2;
        } else {
            ++count;
            ++barSize;
        }
        moves.push_back(t);
    }

    void untake(int t) {
        moves.pop_back();
        int& count = inBar[faces[t]];
        // Just after a take, a count of 0 can only mean that the tile completed a triple, so the
        // two tiles it cleared come back.
        if (count == 0) {
            count = 2;
            barSize += 2;
        } else {
            --count;
            --barSize;
        }
        for (int d : graph.covering(t)) ++blockers[d];
        ++left;
        hash ^= keys[t];
        onBoard[t] = 1;
    }

    bool run() {
        if (left == 0) return true;
        if (++nodes > limits.nodeLimit) return false;
        if (!seen.insert(hash).second) return false;
        std::vector<int> free;
        for (int t = 0; t < graph.size(); ++t)
            if (onBoard[t] && blockers[t] == 0) free.push_back(t);
        // Completing a triple never hurts: it empties two slots and only uncovers tiles.
        for (int t : free)
            if (inBar[faces[t]] == 2) {
                take(t);
                if (run()) return true;
                untake(t);
                // No other tap is tried: the triple was the best move here, so failing after it
                // settles the whole position.
                return false;
            }
        // No free tile completes a triple at this point, so any tap makes the bar one longer; with
        // capacity 6 and 6 held, the position is lost.
        if (barSize + 1 > limits.barCapacity) return false;
        // Pairs first, then tiles whose kind has more free copies, then tiles that uncover most.
        std::vector<int> freeOfKind(kinds, 0);
        for (int t : free) ++freeOfKind[faces[t]];
        auto score = [&](int t) {
            const int kind = faces[t];
            // One tile in the bar with two free copies scores 1000 + 500 + 100 = 1600; three free
            // copies of a kind not in the bar score 500 + 150 = 650, both before the uncovering
            // bonus.
            int s = inBar[kind] * 1000;
            if (inBar[kind] + freeOfKind[kind] >= 3) s += 500;
            s += freeOfKind[kind] * 50;
            for (int d : graph.covering(t)) s += blockers[d] == 1 ? 20 : 2;
            return s;
        };
        std::stable_sort(free.begin(), free.end(), [&](int a, int b) { return score(a) > score(b); });
        for (int t : free) {
            take(t);
            const int before = peak;
            peak = std::max(peak, barSize);
            if (run()) return true;
            peak = before;
            untake(t);
            if (nodes > limits.nodeLimit) return false;
        }
        return false;
    }
};

}  // namespace

SolveResult solveDeal(const CoverGraph& graph, const std::vector<int>& faces, SolveLimits limits) {
    SolveResult result;
    if (static_cast<int>(faces.size()) != graph.size()) return result;
    Search search(graph, faces, limits);
    result.won = search.run();
    result.nodes = search.nodes;
    result.exhausted = !result.won && search.nodes > limits.nodeLimit;
    if (result.won) {
        result.moves = search.moves;
        result.peakBar = search.peak;
    }
    return result;
}

bool replayWins(const CoverGraph& graph, const std::vector<int>& faces, const std::vector<int>& moves) {
    const int n = graph.size();
    if (static_cast<int>(faces.size()) != n) return false;
    std::vector<uint8_t> onBoard(n, 1);
    CollectionBar bar;
    int left = n;
    for (int t : moves) {
        if (t < 0 || t >= n || !onBoard[t] || !graph.isFree(t, onBoard)) return false;
        onBoard[t] = 0;
        --left;
        const auto added = bar.add(faces[t]);
        bar.fresh();
        const auto landing = bar.land(added.index);
        if (landing.lost || added.loses) return false;
        bar.dropEliminated();
    }
    return left == 0 && bar.size() == 0;
}

// Starts at 2 because a triple needs two tiles waiting in the bar. A search that hits the node
// limit counts as no win, so the answer can be larger than the deal strictly needs.
int leastBarPressure(const CoverGraph& graph, const std::vector<int>& faces, int nodeLimit) {
    for (int capacity = 2; capacity <= 6; ++capacity)
        if (solveDeal(graph, faces, {capacity, nodeLimit}).won) return capacity;
    return 0;
}

}  // namespace zapi
