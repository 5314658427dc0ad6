#pragma once
// The level generator's rules: which colours, elements and depth a level gets, the seeds that prove it, its
// shot margin and star thresholds, and the configuration files written beside the levels.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bubble/rules/level_file.h"
#include "bubble/rules/player.h"

namespace bubble {

inline constexpr int kLevelCount = 2160;
// Shots given while a board is first tried, before its real count is known.
inline constexpr int kGenerousShots = 200;

struct GeneratedLevel {
    Q5_07_MoTaVe_Stct_levelData data;
    int colours = 0;
    int rows = 0;
    int specialCells = 0;
    std::vector<std::string> elements;  // element names on the board ("mix", "metal", "chain" ...)
};

// Elements in the order they arrive, with the first level of each.
struct ElementArrival {
    const char* name;
    int firstLevel;
};
const std::vector<ElementArrival>& elementArrivals();

// The board of level L; later attempts make simpler boards (fewer specials, then without the newest
// element, then fewer colours and rows), so every level ends with a board the player proves. `num` and
// `rec` are left for the caller.
GeneratedLevel generateLevel(int level, int attempt);
int colourCount(int level);
int rowCount(int level);
// Shots beyond the most any proof seed needed: 10 at level 1 down to 2 at the last level.
int shotMargin(int level);
std::vector<std::uint64_t> proofSeeds(int level);
std::vector<std::uint64_t> heldOutSeeds(int level);
// Star thresholds under the lowest proof score: 35 %, 65 % and 90 % of it, in tens.
std::vector<int> starThresholds(const std::vector<PlayResult>& proofs);
bool isBossLevel(int level);
// File name (under config/) and text of each configuration file.
std::vector<std::pair<std::string, std::string>> configurationFiles();

}  // namespace bubble
