/*
 * Turns the full lines found by planClear into an ordered list of steps while emptying the stage
 * cells those steps cover. The lines are fixed before the first cell changes, so emptying one line
 * cannot undo another that crosses it. Ice breaks are only recorded during the walk and applied to
 * the board at the end. The counting methods read their totals from the finished steps.
 */
#include "blockmodes/jewel/rules/jewel_clear.h"

#include <algorithm>

#include "blockmodes/classic/rules/classic_clear.h"

namespace jewel {

namespace {

int countKind(const std::vector<CellStep>& steps, CellStepKind kind) {
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [kind](const CellStep& s) { return s.kind == kind; }));
}

bool alreadyBroken(const std::vector<CellStep>& steps, BlockCell cell) {
    return std::any_of(steps.begin(), steps.end(), [cell](const CellStep& s) {
        return s.kind == CellStepKind::IceBreak && s.cell == cell;
    });
}

}  // namespace

int JewelClearPlan::jewelsFreed() const {
    return countKind(steps, CellStepKind::Jewel);
}

int JewelClearPlan::iceBroken() const {
    return countKind(steps, CellStepKind::IceBreak);
}

int JewelClearPlan::starsReleased() const {
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [](const CellStep& s) { return s.star; }));
}

JewelClearPlan clearFullLines(JewelBoard& board, int clearCombo) {
    BlockStage& stage = board.stage();
    const classic::ClearPlan lines = classic::planClear(stage, ClassicVariant::Normal, clearCombo, false);
    JewelClearPlan plan;
    if (lines.lines.empty()) return plan;
    plan.lines = lines.lines;
    plan.bonusStars = lines.bonusStars;
    plan.bonus = lines.bonus;
    plan.sound = lines.sound;

    for (const BlockLine& line : plan.lines) {
        for (size_t k = 0; k < line.size(); ++k) {
            const BlockCell cell = line[k];
            const int index = static_cast<int>(k);
            const int code = stage.at(cell.n, cell.m);
            // An earlier crossing line, or a jewel freed whole, may already have emptied this
            // cell; skipping it keeps one cell from yielding two steps.
            if (code == BlockCode::Empty) continue;
            if (board.iced(cell.n, cell.m)) {
                // The ice flag stays set during the walk, so a cell where a row and a column cross
                // comes here twice; only the first visit adds a step, with its index.
                if (!alreadyBroken(plan.steps, cell))
                    plan.steps.push_back({CellStepKind::IceBreak, cell, index});
                continue;
            }
            if (code < 10 || jewelSize(code) < 2) {
                stage.at(cell.n, cell.m) = BlockCode::Empty;
                if (isJewelCode(code))
                    plan.steps.push_back({CellStepKind::Jewel, cell, index, 1});
                else
                    plan.steps.push_back({CellStepKind::Block, cell, index, 1, code == BlockCode::Star});
                continue;
            }
            const int size = jewelSize(code);
            const auto topLeft = queryMainBlock(stage, cell.n, cell.m, code);
            // This cell has no ice, but another cell of the square may: a 22 whose upper row was
            // broken by an earlier clear stays until the lower row's ice is gone too.
            if (!topLeft || board.areaIced(*topLeft, size)) continue;
            // Cells outside the full line are emptied as well, so later visits to the square find
            // Empty and the jewel is freed once.
            for (int i = 0; i < size; ++i)
                for (int j = 0; j < size; ++j)
                    if (stage.contains(topLeft->n + i, topLeft->m + j))
                        stage.at(topLeft->n + i, topLeft->m + j) = BlockCode::Empty;
            plan.steps.push_back({CellStepKind::Jewel, *topLeft, index, size});
        }
    }
    // The broken ice is gone once the clear is over.
    for (const CellStep& step : plan.steps)
        if (step.kind == CellStepKind::IceBreak) board.setIced(step.cell.n, step.cell.m, false);
    return plan;
}

}  // namespace jewel
