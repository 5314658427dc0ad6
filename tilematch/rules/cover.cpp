/*
 * Compares every ordered pair of tiles once at construction and keeps the hits as two mirrored
 * index lists, so a later free test walks one tile's coverers against the caller's flags.
 */
#include "tilematch/rules/cover.h"

#include <cmath>

namespace zapi {

bool coversTile(const BoardTile& lower, const BoardTile& upper) {
    return upper.layer > lower.layer && std::abs(lower.x - upper.x) <= kCoverReachX &&
           std::abs(lower.y - upper.y) <= kCoverReachY;
}

CoverGraph::CoverGraph(const std::vector<BoardTile>& tiles)
    : coveredBy_(tiles.size()), covering_(tiles.size()) {
    for (size_t d = 0; d < tiles.size(); ++d)
        for (size_t u = 0; u < tiles.size(); ++u)
            if (coversTile(tiles[d], tiles[u])) {
                coveredBy_[d].push_back(static_cast<int>(u));
                covering_[u].push_back(static_cast<int>(d));
            }
}

bool CoverGraph::isFree(int tile, const std::vector<uint8_t>& onBoard) const {
    // onBoard uses the indices of the tile list the graph was built from and must be as long.
    for (int u : coveredBy_[tile])
        if (onBoard[u]) return false;
    return true;
}

}  // namespace zapi
