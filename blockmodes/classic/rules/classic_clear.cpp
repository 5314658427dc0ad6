/*
 * Works out a line clear as a plan while the board is still full, then empties the planned cells
 * in a separate step. planClear reads the star cells from the stage, so it has to run before
 * applyClear erases them.
 */
#include "blockmodes/classic/rules/classic_clear.h"

#include <algorithm>

#include "blockmodes/classic/rules/classic_scoring.h"
#include "engine/core/log.h"
#include "hub/rules/block_check.h"

namespace classic {

namespace {
constexpr int kBonusStarIndex = 4;
constexpr BlockCell kComboStarCell{5, 5};
constexpr int kFirstComboSkin = 3;
constexpr int kLastComboSkin = 9;
}  // namespace

ClearPlan planClear(const BlockStage& stage, ClassicVariant variant, int clearCombo, bool inTutorial) {
    ClearPlan plan;
    plan.lines = Q5_BLOCK_Check::getCanClearList(stage);
    if (plan.lines.empty()) return plan;
    if (!inTutorial) {
        for (const BlockLine& line : plan.lines)
            for (const BlockCell& cell : line)
                if (stage.at(cell.n, cell.m) == BlockCode::Star) plan.releasedStars.push_back(cell);
    }
    const bool timed = variant == ClassicVariant::Time;
    if (!timed) {
        // Starts at 1, so a single line sends no star here, while three full lines send two.
        for (size_t k = 1; k < plan.lines.size(); ++k)
            if (plan.lines[k].size() > kBonusStarIndex)
                plan.bonusStars.push_back(plan.lines[k][kBonusStarIndex]);
        // clearCombo counts the clearing placements in a row before this one, so the first clear
        // of a run sends no combo star.
        if (clearCombo > 0) plan.bonusStars.push_back(kComboStarCell);
    }
    const int count = plan.lineCount();
    plan.bonus = lineBonus(count);
    plan.sound = clearSoundName(count);
    // The integer halves pick the later middle: of two lines the second, and of its ten cells
    // index 5.
    const BlockLine& middle = plan.lines[static_cast<size_t>(count / 2)];
    if (!middle.empty()) plan.popupCell = middle[middle.size() / 2];
    return plan;
}

void applyClear(BlockStage& stage, const ClearPlan& plan) {
    // A cell where a full row and a full column cross is simply emptied twice.
    for (const BlockLine& line : plan.lines)
        for (const BlockCell& cell : line) stage.at(cell.n, cell.m) = BlockCode::Empty;
}

bool starMayFly(float starBarRate, bool inTutorial, ClassicVariant variant) {
    return starBarRate < 1.0f && !inTutorial && variant != ClassicVariant::Time;
}

std::string comboSkin(int lines) {
    if (lines < kFirstComboSkin) return {};
    return eng::cat("lj", std::min(lines, kLastComboSkin));
}

}  // namespace classic
