#pragma once
// The joint sprites of bars and pieces: fifteen per play colour, named "<colour>_<n>", kept in one ordered
// list (blue 0-14, green 15-29, red 30-44, yellow 45-59) and looked up by colour and joint index.
#include <string>
#include <string_view>
#include <vector>

#include "colourblock/rules/types.h"

namespace colourblock {

inline constexpr int kJointSprites = 15;

// The ordered list from the loaded names: a copy of them, then each written at base + number - 1 (an
// unknown colour word has base 0; a number outside 1..15 is left where it was).
std::vector<std::string> InitorderItemSpriteList(const std::vector<std::string>& loaded);
// The entry for a play colour and an index 1..15; empty for any other colour or index.
std::string GetSpriteByColorAndIndex(const std::vector<std::string>& ordered, ItemColor color, int index);
// Which neighbours of a joint index lie in the same bar (bit 1 left, 2 right, 4 up, 8 down).
int jointNeighbours(int index);

}  // namespace colourblock
