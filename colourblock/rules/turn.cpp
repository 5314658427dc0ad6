#include "colourblock/rules/turn.h"

#include <array>

namespace colourblock {
namespace {

void clearGroup(Board& board, const std::vector<Slot>& group, TurnReport& report, TurnSteps* steps,
                bool fromPlacedPiece = false) {
    int cleared = 0;
    TurnStep* step = nullptr;
    if (steps) {
        steps->emplace_back();
        step = &steps->back();
        step->kind = StepKind::Clear;
        step->fromPlacedPiece = fromPlacedPiece;
    }
    for (const Slot& s : group)
        if (board.CleaerColor(s.x, s.y)) {
            ++cleared;
            if (step) step->cells.push_back(s);
        }
    if (step) step->after = board;
    report.groupSizes.push_back(cleared);
    report.points += cleared * kPointsPerCell;
    ++report.lianJiNum;
}

// Returns whether anything cleared.
bool boardScan(Board& board, TurnReport& report, TurnSteps* steps) {
    bool cleared = false;
    // Clearing only removes cells, so a group found too small stays too small for the rest of the scan.
    std::array<std::array<bool, yRow>, xColumn> tooSmall{};
    for (int y = 0; y < yRow; ++y)
        for (int x = 0; x < xColumn; ++x) {
            if (board.at(x, y).type != ColorItemType::Normal || tooSmall[x][y]) continue;
            std::vector<Slot> group = board.groupAt(x, y);
            if (static_cast<int>(group.size()) < board.tuning().MatchNum) {
                for (const Slot& s : group)
                    tooSmall[static_cast<size_t>(s.x)][static_cast<size_t>(s.y)] = true;
                continue;
            }
            clearGroup(board, group, report, steps);
            cleared = true;
        }
    return cleared;
}

bool gravityPass(Board& board, TurnSteps* steps) {
    if (!steps) return board.DropColorWithArray();
    TurnStep step;
    step.kind = StepKind::Fall;
    board.recordMoves(&step.moves);
    const bool fell = board.DropColorWithArray();
    board.recordMoves(nullptr);
    if (fell) {
        step.seconds = board.dropTime();
        step.after = board;
        steps->push_back(std::move(step));
    }
    return fell;
}

}  // namespace

int settle(Board& board, TurnSteps* steps) {
    int passes = 0;
    while (gravityPass(board, steps)) ++passes;
    return passes;
}

void runChains(Board& board, TurnReport& report, TurnSteps* steps) {
    bool rescan = true;
    while (rescan) {
        rescan = boardScan(board, report, steps);
        settle(board, steps);
    }
}

TurnReport resolveTurn(Board& board, const std::vector<Slot>& placed, eng::Random& random, TurnSteps* steps) {
    TurnReport report;
    if (!placed.empty()) {
        const int placedBar = board.at(placed.front().x, placed.front().y).bar;
        for (const Slot& s : placed) {
            const Cell& c = board.at(s.x, s.y);
            if (c.empty() || c.bar != placedBar) continue;
            std::vector<Slot> group = board.groupAt(s.x, s.y);
            if (static_cast<int>(group.size()) < board.tuning().MatchNum) continue;
            clearGroup(board, group, report, steps, true);
            break;  // the clear broke the placed piece; its other cells wait for the board scan
        }
    }
    settle(board, steps);
    runChains(board, report, steps);
    if (board.rowHasColour(yRow - 1)) {
        report.gameOver = true;
        report.row9Danger = board.rowHasColour(yRow - 2);
        return report;
    }
    board.MoveOneRow();
    board.CreateOneWholeRow(random);
    report.rose = true;
    if (steps) {
        TurnStep rise;
        rise.kind = StepKind::Rise;
        rise.seconds = board.tuning().FillTime;
        rise.after = board;
        steps->push_back(std::move(rise));
    }
    settle(board, steps);
    runChains(board, report, steps);
    report.dangerColumns = board.dangerColumns();
    report.row9Danger = board.rowHasColour(yRow - 2);
    report.gameOver = board.rowHasColour(yRow - 1);
    return report;
}

}  // namespace colourblock
