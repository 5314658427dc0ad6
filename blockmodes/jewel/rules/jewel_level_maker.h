#pragma once
// Makes the start board of a jewel level. Difficulty rises with the level: more jewels, larger jewels, more
// of them under ice, denser start boards and a few holes; the spare steps above the proof shrink.
#include <cstdint>
#include <optional>

#include "blockmodes/jewel/rules/jewel_level.h"
#include "blockmodes/jewel/rules/jewel_proof.h"

namespace jewel {

struct LevelDesign {
    int jewels = 1;
    float largeChance = 0;  // a jewel is 2x2
    float hugeChance = 0;   // a jewel is 3x3
    float iceChance = 0;
    float density = 0.1f;  // share of the other cells holding a block
    int holes = 0;
    int spareSteps = 15;
};

LevelDesign designFor(int level);
// The start board of one attempt; `attempt` varies it.
BlockStage makeBoard(int level, int attempt);

struct MadeLevel {
    JewelLevel level;
    LevelProof proof;
    int attempts = 0;
};
// Boards are tried until the search proves one winnable.
std::optional<MadeLevel> makeLevel(int level);

}  // namespace jewel
