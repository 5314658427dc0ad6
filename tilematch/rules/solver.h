#pragma once
// A player who sees every face: searches tap orders that empty the board without a seventh tile that
// completes nothing. The bar is taken as settled at once (triples vanish as they form), which is what the
// player sees once flights land; a kind's tiles in the bar are then its tiles taken, modulo 3.
#include <cstdint>
#include <optional>
#include <vector>

#include "tilematch/rules/cover.h"

namespace zapi {

struct SolveLimits {
    int barCapacity = 6;    // tiles the bar may hold after a tap that completes nothing (6: the real bar)
    int nodeLimit = 20000;  // positions examined before giving up
};

struct SolveResult {
    bool won = false;
    bool exhausted = false;  // gave up at the node limit: neither won nor proved lost
    std::vector<int> moves;  // tile indices in tap order, when won
    int nodes = 0;
    int peakBar = 0;  // the fullest the bar got on the winning line
};

// `faces` holds the kind of every tile (any non-negative ints).
SolveResult solveDeal(const CoverGraph& graph, const std::vector<int>& faces, SolveLimits limits = {});

// Plays `moves` on the real rules: every tap must be a free tile on the board; the board must end empty
// with no loss on the way.
bool replayWins(const CoverGraph& graph, const std::vector<int>& faces, const std::vector<int>& moves);

// The fewest tiles the bar must hold at once to win the deal (2 to 6), or 0 when no win was found.
int leastBarPressure(const CoverGraph& graph, const std::vector<int>& faces, int nodeLimit = 20000);

}  // namespace zapi
