#pragma once
// One line clear of the classic board as data: which lines go, which star cells they release, which bonus
// stars fly, what the clear pays. The scene plays it; nothing here draws.
#include <optional>
#include <string>
#include <vector>

#include "blockmodes/classic/rules/classic_variant.h"
#include "hub/rules/block_stage.h"

namespace classic {

struct ClearPlan {
    BlockLines lines;  // full rows top to bottom, then full columns left to right
    // Star cells met by the clear, once per line they lie on: a star where a full row and a full column
    // cross is released twice.
    std::vector<BlockCell> releasedStars;
    // Stars the clear itself sends: the fifth cell of every line after the first, and the combo star at
    // [5, 5] when the previous placement cleared too; none in the time variant.
    std::vector<BlockCell> bonusStars;
    int bonus = 0;
    std::string sound;
    // The cell the "+N" pop-up stands on: the middle cell of the middle line.
    std::optional<BlockCell> popupCell;

    int lineCount() const { return static_cast<int>(lines.size()); }
};

// Plans the clear of every full line of `stage`. Star releases are not counted in the tutorial.
ClearPlan planClear(const BlockStage& stage, ClassicVariant variant, int clearCombo, bool inTutorial);

// Empties every cell of the plan's lines.
void applyClear(BlockStage& stage, const ClearPlan& plan);

// Whether a star may fly to the bar now: the bar not yet full, outside the tutorial, not the time variant.
bool starMayFly(float starBarRate, bool inTutorial, ClassicVariant variant);

// The combo banner skin for a clear: "lj3" .. "lj9"; more lines than skins shows the largest; "" below 3.
std::string comboSkin(int lines);

}  // namespace classic
