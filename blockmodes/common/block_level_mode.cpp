/*
 * Holds one description per level mode, each a function-local static built on the first call and
 * returned by reference. Callers therefore share the same curLevel, lockLevel and restart, and a
 * change made through one reference is seen through the others.
 */
#include "blockmodes/common/block_level_mode.h"

namespace block_level_modes {

BlockLevelMode& target() {
    static BlockLevelMode mode{.name = "Q5_BTarget",
                               .prefabFolder = "Q5_BTarget/prefab/",
                               .maxLevel = 5000,
                               .progressKey = "KAVUTG_unlock_level",
                               .scaleLabel = true,
                               .hideParticles = true,
                               .restart = {}};
    return mode;
}

BlockLevelMode& puzzle() {
    static BlockLevelMode mode{.name = "Q5_BPuzzle",
                               .prefabFolder = "Q5_BPuzzle/prefab/",
                               .maxLevel = 300,
                               .progressKey = "KAVUPZ_cur_level",
                               .restart = {}};
    return mode;
}

// Four columns from -255 at a pitch of 170 stand at -255, -85, 85 and 255, centred on zero like
// the default -240 and 160.
BlockLevelMode& saveWood() {
    static BlockLevelMode mode{.name = "Q5_BSaveWood",
                               .prefabFolder = "Q5_BSaveWood/prefab/",
                               .maxLevel = 2400,
                               .firstX = -255,
                               .columnPitch = 170,
                               .progressKey = "VOPR_cur_level",
                               .restart = {}};
    return mode;
}

}  // namespace block_level_modes
