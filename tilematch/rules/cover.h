#pragma once
// Which tiles cover which. A tile is covered while a tile of a higher layer still on the board overlaps it
// by at least 30 units sideways and 42.5 units up or down: centres at most 62 apart in x and 62.5 in y,
// both bounds inclusive. Tiles in the bar, or in flight, cover nothing.
#include <cstdint>
#include <vector>

#include "tilematch/rules/layout.h"

namespace zapi {

inline constexpr float kCoverReachX = kCubeWidth * 0.5f + kCubeIntervalCutX;   // 62
inline constexpr float kCoverReachY = kCubeHeight * 0.5f + kCubeIntervalCutY;  // 62.5

// Whether `upper` (on a higher layer) covers `lower`.
bool coversTile(const BoardTile& lower, const BoardTile& upper);

// For every tile, the tiles of higher layers that cover it (indices into the tile list).
class CoverGraph {
  public:
    explicit CoverGraph(const std::vector<BoardTile>& tiles);

    int size() const { return static_cast<int>(coveredBy_.size()); }
    const std::vector<int>& coveredBy(int tile) const { return coveredBy_[tile]; }
    const std::vector<int>& covering(int tile) const { return covering_[tile]; }

    // A tile on the board is free when none of the tiles covering it is still on the board.
    bool isFree(int tile, const std::vector<uint8_t>& onBoard) const;

  private:
    std::vector<std::vector<int>> coveredBy_;
    std::vector<std::vector<int>> covering_;
};

}  // namespace zapi
