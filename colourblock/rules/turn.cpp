/*
 * Plays out one turn on the board: clears the placed piece's group, lets cells fall, repeats scans
 * and falls until nothing matches, then raises the board by a row and chains again. Results add up
 * in one TurnReport, and when a TurnSteps list is given, the changes are also stored there with
 * full copies of the board. Chaining expects a settled board, so settle comes before each call of
 * chainsOnSettled.
 */
#include "colourblock/rules/turn.h"

#include <array>
#include <span>

namespace colourblock {
namespace {

void clearGroup(Board& board, std::span<const Slot> group, TurnReport& report, TurnSteps* steps,
                bool fromPlacedPiece = false) {
    int cleared = 0;
    TurnStep* step = nullptr;
    if (steps) {
        steps->emplace_back();
        step = &steps->back();
        step->kind = StepKind::Clear;
        step->fromPlacedPiece = fromPlacedPiece;
        step->cells.reserve(group.size());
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

bool hasSameColourNeighbour(const Board& board, int x, int y) {
    const ItemColor colour = board.at(x, y).color;
    auto same = [&](int nx, int ny) {
        return onBoard(nx, ny) && !board.at(nx, ny).empty() && board.at(nx, ny).color == colour;
    };
    return same(x - 1, y) || same(x + 1, y) || same(x, y + 1) || same(x, y - 1);
}

// Returns whether anything cleared.
bool boardScan(Board& board, TurnReport& report, TurnSteps* steps) {
    bool cleared = false;
    // Clearing only removes cells, so a group found too small stays too small for the rest of the scan.
    std::array<std::array<bool, yRow>, xColumn> tooSmall{};
    GroupCells group;
    for (int y = 0; y < yRow; ++y)
        for (int x = 0; x < xColumn; ++x) {
            if (board.at(x, y).type != ColorItemType::Normal || tooSmall[x][y]) continue;
            // A look at four neighbours spares the full group search. It is skipped when MatchNum
            // is 1 or less, since a lone cell then counts as a match.
            if (board.tuning().MatchNum > 1 && !hasSameColourNeighbour(board, x, y))
                continue;  // a group of one
            const int size = board.groupInto(x, y, group);
            const std::span<const Slot> found(group.data(), static_cast<size_t>(size));
            if (size < board.tuning().MatchNum) {
                // Marking the whole group, not just this cell, keeps its other cells from starting
                // the same search: a pair at (0, 0) and (1, 0) is searched once.
                for (const Slot& s : found)
                    tooSmall[static_cast<size_t>(s.x)][static_cast<size_t>(s.y)] = true;
                continue;
            }
            clearGroup(board, found, report, steps);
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
    // The move list belongs to the local step, so the board is told to stop recording before that
    // list is moved away or destroyed.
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

namespace {

// Chains on a settled board: a scan that clears nothing leaves it settled, so no gravity pass follows it.
void chainsOnSettled(Board& board, TurnReport& report, TurnSteps* steps) {
    while (boardScan(board, report, steps)) settle(board, steps);
}

}  // namespace

void runChains(Board& board, TurnReport& report, TurnSteps* steps) {
    const bool cleared = boardScan(board, report, steps);
    // The board need not be settled on entry, so this runs even when the scan cleared nothing.
    settle(board, steps);
    if (cleared) chainsOnSettled(board, report, steps);
}

TurnReport resolveTurn(Board& board, const std::vector<Slot>& placed, eng::Random& random, TurnSteps* steps) {
    TurnReport report;
    if (steps) steps->reserve(steps->size() + 16);
    if (!placed.empty()) {
        const int placedBar = board.at(placed.front().x, placed.front().y).bar;
        GroupCells group;
        for (const Slot& s : placed) {
            const Cell& c = board.at(s.x, s.y);
            if (c.empty() || c.bar != placedBar) continue;
            const int size = board.groupInto(s.x, s.y, group);
            if (size < board.tuning().MatchNum) continue;
            clearGroup(board, std::span<const Slot>(group.data(), static_cast<size_t>(size)), report, steps,
                       true);
            break;  // the clear broke the placed piece; its other cells wait for the board scan
        }
    }
    settle(board, steps);
    chainsOnSettled(board, report, steps);
    // Checked before the rise: a coloured cell in row 10, the last row, ends the turn here with no
    // new bar, so rose stays false and dangerColumns stays empty.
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
    // The new row can complete groups, so falling and chaining run again; groups cleared now add
    // to the same combo count and points.
    settle(board, steps);
    chainsOnSettled(board, report, steps);
    report.dangerColumns = board.dangerColumns();
    report.row9Danger = board.rowHasColour(yRow - 2);
    // Read last, so a coloured cell that the rise puts in row 10 ends the game only if it is still
    // there after the chains.
    report.gameOver = board.rowHasColour(yRow - 1);
    return report;
}

}  // namespace colourblock
