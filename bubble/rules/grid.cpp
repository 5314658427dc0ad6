/*
 * Keeps a hexagonal board as two tables by row and column, one of layout records and one of balls,
 * and runs the searches over them. Positions and running indexes are first turned into a row and
 * column; the ring, disk and flood searches then step to neighbours through halfLeftColumn and
 * read balls through ballAt. Layout rows must be appended from row 0 down with the two row widths
 * alternating, because the index and position arithmetic works from the first two rows. Ball rows
 * can exist before their layout, so the two tables may differ in size.
 */
#include "bubble/rules/grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace bubble {

namespace {

// ballAt returns a reference, so a miss needs an empty object that outlives the call.
const BallRef kNoBall;

// In the default rounding mode ties go to the even number: 0.5 gives 0, 1.5 gives 2.
int nearestEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// All three tables are indexed by line and have to be emptied together, or old balls would show up
// under a new layout.
void Q5_07_MoTaVe_gridManager::clearGrid() {
    gridInfo.clear();
    gridBallInfo_.clear();
    rowMapMade_.clear();
}

void Q5_07_MoTaVe_gridManager::addLine(std::vector<Q5_07_MoTaVe_Stct_GridInfo> row) {
    size_t line = gridInfo.size();
    // Balls may have been put into this row before its layout arrived.
    if (gridBallInfo_.size() <= line) {
        gridBallInfo_.resize(line + 1);
        rowMapMade_.resize(line + 1, 0);
    }
    auto& cells = gridBallInfo_[line];
    // The row is only ever widened, so balls already placed in it stay where they are.
    if (cells.size() < row.size()) cells.resize(row.size());
    gridInfo.push_back(std::move(row));
}

void Q5_07_MoTaVe_gridManager::addEmptyLineBelow() {
    const auto& last = gridInfo.back();
    bool lastFull = last.front().isNearLeft;
    int line = lineCount();
    int cells = Geometry::curNumCanPut - (lastFull ? 1 : 0);
    float firstX = Geometry::nearLeftUpBallPos.x + (lastFull ? Geometry::ballOccupyX * 0.5f : 0);
    float y = Geometry::nearLeftUpBallPos.y - Geometry::ballOccupyY * static_cast<float>(line);
    int firstIndex = last.back().curInd + 1;
    std::vector<Q5_07_MoTaVe_Stct_GridInfo> row;
    row.reserve(static_cast<size_t>(cells));
    for (int lie = 0; lie < cells; ++lie)
        row.emplace_back("0", !lastFull, firstIndex + lie,
                         firstX + Geometry::ballOccupyX * static_cast<float>(lie), y, line, lie);
    addLine(std::move(row));
}

// Grows the ball table as needed and leaves the layout alone, so a ball can be placed before its
// row is added. Negative coordinates are ignored.
void Q5_07_MoTaVe_gridManager::putBallInGrid(int line, int lie, const BallRef& ball) {
    if (line < 0 || lie < 0) return;
    while (static_cast<int>(gridBallInfo_.size()) <= line) {
        gridBallInfo_.emplace_back();
        rowMapMade_.push_back(0);
    }
    auto& row = gridBallInfo_[static_cast<size_t>(line)];
    if (static_cast<int>(row.size()) <= lie) row.resize(static_cast<size_t>(lie) + 1);
    row[static_cast<size_t>(lie)] = ball;
    rowMapMade_[static_cast<size_t>(line)] = 1;
}

// The row's made flag stays set, so lineMapExists still answers true after the last ball of a row
// is cleared.
void Q5_07_MoTaVe_gridManager::clearBallByLineAndLie(int line, int lie) {
    if (line < 0 || line >= static_cast<int>(gridBallInfo_.size())) return;
    auto& row = gridBallInfo_[static_cast<size_t>(line)];
    if (lie < 0 || lie >= static_cast<int>(row.size())) return;
    row[static_cast<size_t>(lie)].reset();
}

const BallRef& Q5_07_MoTaVe_gridManager::ballAt(int line, int lie) const {
    if (line < 0 || line >= static_cast<int>(gridBallInfo_.size())) return kNoBall;
    const auto& row = gridBallInfo_[static_cast<size_t>(line)];
    if (lie < 0 || lie >= static_cast<int>(row.size())) return kNoBall;
    return row[static_cast<size_t>(lie)];
}

// Relies on indexes running from 0 without gaps, which makes the last index plus one the count.
int Q5_07_MoTaVe_gridManager::cellCount() const {
    if (gridInfo.empty() || gridInfo.back().empty()) return 0;
    return gridInfo.back().back().curInd + 1;
}

// Only extends the layout; the ball itself is stored through putBallInGrid. A landing above the
// last row changes nothing, since a row already lies below it.
void Q5_07_MoTaVe_gridManager::shootBallInGrid(int dropInde) {
    auto cell = getGridInfoByIndex(dropInde);
    if (cell.isOutOfGrid() || cell.line != lineCount() - 1) return;
    int rowsBefore = lineCount();
    // The new row's number equals rowsBefore: with 12 rows it is row 12 and gets 11 cells, with 13
    // it is row 13 and gets 10.
    int cells = Geometry::curNumCanPut - rowsBefore % 2;
    // This reference points into gridInfo, which addLine may reallocate, so the whole row is built
    // before it is appended.
    const auto& landingRow = gridInfo[static_cast<size_t>(cell.line)];
    float baseX = cell.line > 0 ? gridInfo[static_cast<size_t>(cell.line - 1)].front().posX : 0;
    int firstIndex = landingRow.back().curInd + 1;
    std::vector<Q5_07_MoTaVe_Stct_GridInfo> row;
    for (int lie = 0; lie < cells; ++lie)
        row.emplace_back("0", !landingRow.front().isNearLeft, firstIndex + lie,
                         baseX + static_cast<float>(lie) * Geometry::ballOccupyX,
                         cell.posY - Geometry::ballOccupyY, cell.line + 1, lie);
    addLine(std::move(row));
}

// Extrapolates from the first cells of rows 0 and 1 instead of reading the cell's record, so it
// also answers for cells outside the layout, which the range display asks for.
Vec2 Q5_07_MoTaVe_gridManager::getPosByLineAndLie(int line, int lie) const {
    if (gridInfo.empty()) return {};
    size_t widthRow = (line % 2 != 0 && gridInfo.size() > 1) ? 1 : 0;
    float x = gridInfo[widthRow].front().posX + Geometry::ballOccupyX * static_cast<float>(lie);
    float y = gridInfo[0].front().posY - Geometry::ballOccupyY * static_cast<float>(line);
    return {x, y};
}

bool Q5_07_MoTaVe_gridManager::lineAndLieOf(int index, int& line, int& lie) const {
    if (gridInfo.empty() || index < 0) {
        line = lie = -1;
        return false;
    }
    int a = lineWidth(0);
    int b = lineCount() > 1 ? lineWidth(1) : a - 1;
    int pair = index / (a + b);
    int rest = index % (a + b);
    line = 2 * pair + (rest >= a ? 1 : 0);
    lie = rest >= a ? rest - a : rest;
    return line < lineCount() && lie < lineWidth(line);
}

Q5_07_MoTaVe_Stct_GridInfo Q5_07_MoTaVe_gridManager::getGridInfoByIndex(int index) const {
    int line = 0, lie = 0;
    if (!lineAndLieOf(index, line, lie)) return Q5_07_MoTaVe_Stct_GridInfo::outOfGrid(line, lie);
    return gridInfo[static_cast<size_t>(line)][static_cast<size_t>(lie)];
}

Q5_07_MoTaVe_Stct_GridInfo Q5_07_MoTaVe_gridManager::getGridInfoByPos(Vec2 pos, bool isCanOut) const {
    int n = lineCount();
    if (n == 0) return Q5_07_MoTaVe_Stct_GridInfo::outOfGrid(0, 0);
    float x0 = gridInfo[0].front().posX;
    float y0 = gridInfo[0].front().posY;
    float x1 = n > 1 ? gridInfo[1].front().posX : x0 + getDisDiffX();
    int line = std::max(0, nearestEven((y0 - pos.y) / Geometry::ballOccupyY));
    // The column is measured with the parity of the row found from the position, before that row
    // is clamped into the layout. The unclamped value is kept because the out-of-grid test below
    // needs to know that it was negative.
    const int rawLie = nearestEven((pos.x - (line % 2 != 0 ? x1 : x0)) / Geometry::ballOccupyX);
    int lie = rawLie;
    if (lie < 0 && !isCanOut) lie = 0;
    int widthRow = line;
    if (line + 1 >= n) {
        if (!isCanOut) line = n - 1;
        // The last row borrows its width from the row two above, which has the same parity and so
        // the same kind of width.
        widthRow = line - 2;
        // Boards of fewer than three rows have no row of the same kind two up: the row itself serves.
        if (widthRow < 0) widthRow = std::min(line, n - 1);
    }
    int width = lineWidth(widthRow);
    if (lie >= width) {
        if (!isCanOut) {
            lie = std::max(0, width - 1);
        } else {
            return Q5_07_MoTaVe_Stct_GridInfo::outOfGrid(line, lie);
        }
    }
    // With isCanOut the last layout row already counts as outside, as does anything left of column
    // 0. Returning here also keeps a negative lie away from the casts to size_t below.
    if (isCanOut && (line + 1 >= n || rawLie < 0)) return Q5_07_MoTaVe_Stct_GridInfo::outOfGrid(line, lie);
    if (line < n && lie < lineWidth(line))
        return gridInfo[static_cast<size_t>(line)][static_cast<size_t>(lie)];
    eng::logDebug("  不存在 行:", line, " 列：", lie);
    return Q5_07_MoTaVe_Stct_GridInfo::outOfGrid(line, lie);
}

// An empty layout yields 0, 0, which is then no real cell, so callers have to check lineCount
// themselves.
void Q5_07_MoTaVe_gridManager::locate(Vec2 pos, int& line, int& lie) const {
    int n = lineCount();
    line = 0;
    lie = 0;
    if (n == 0) return;
    const auto& first = gridInfo[0].front();
    float x1 = n > 1 ? gridInfo[1].front().posX : first.posX + getDisDiffX();
    line = std::max(0, nearestEven((first.posY - pos.y) / Geometry::ballOccupyY));
    lie = std::max(0, nearestEven((pos.x - (line % 2 != 0 ? x1 : first.posX)) / Geometry::ballOccupyX));
    int widthRow = line;
    if (line + 1 >= n) {
        line = n - 1;
        widthRow = line - 2 >= 0 ? line - 2 : line;
    }
    lie = std::min(lie, std::max(0, lineWidth(widthRow) - 1));
    // The width used above may come from another row; this second clamp keeps lie inside the row
    // actually returned.
    lie = std::min(lie, std::max(0, lineWidth(line) - 1));
}

Q5_07_MoTaVe_judgePosInBallReturnStr Q5_07_MoTaVe_gridManager::judgePosInBall(Vec2 pos,
                                                                              bool isShowLog) const {
    Q5_07_MoTaVe_judgePosInBallReturnStr result;
    result.gridInfo = getGridInfoByPos(pos, false);
    result.haveBall = occupied(result.gridInfo.line, result.gridInfo.lie);
    if (isShowLog) eng::logDebug("  落点：", result.gridInfo.curInd);
    return result;
}

void Q5_07_MoTaVe_gridManager::ringOne(int line, int lie, std::vector<BallRef>& out) const {
    // Even rows touch columns lie - 1 and lie in the rows above and below, odd rows lie and lie +
    // 1. So (2, 5) has 4 and 5 there, and (3, 5) has 5 and 6. Cells off the board need no test, as
    // ballAt answers them with an empty reference.
    int k = halfLeftColumn(line, lie);
    const std::pair<int, int> cells[6] = {{line, lie + 1}, {line, lie - 1},   {line + 1, k},
                                          {line - 1, k},   {line + 1, k + 1}, {line - 1, k + 1}};
    for (auto [l, c] : cells)
        if (const auto& ball = ballAt(l, c)) out.push_back(ball);
}

// Differs from ringOne in three ways: hidden balls are left out, cells must lie within the layout
// widths, and the order is left, right, the row above, then the row below.
std::vector<BallRef> Q5_07_MoTaVe_gridManager::findBallInSideOneCycle(
    const Q5_07_MoTaVe_Stct_GridInfo& curGridInfo) const {
    std::vector<BallRef> result;
    int L = curGridInfo.line, C = curGridInfo.lie;
    int k = halfLeftColumn(L, C);
    auto take = [&](int l, int c) {
        const auto& ball = ballAt(l, c);
        if (ball && ball->isShown) result.push_back(ball);
    };
    if (C > 0) take(L, C - 1);
    if (C < lineWidth(L) - 1) take(L, C + 1);
    auto diagonals = [&](int row) {
        int w = lineWidth(row);
        if (k >= 0 && k < w) take(row, k);
        if (k + 1 >= 0 && k < w - 1) take(row, k + 1);
    };
    if (L > 0) diagonals(L - 1);
    if (L + 1 < lineCount() && lineMapExists(L + 1)) diagonals(L + 1);
    return result;
}

namespace {
// The disk walk of radius N around (L, C): calls visit(ring, line, lie) in the walk's order.
template <class Visit>
void diskWalk(int L, int C, int k, int N, Visit&& visit) {
    // Step r covers the two cells r columns away in the centre row and the whole rows r above and
    // below. Off the centre row the ring key is therefore the row distance, not the hexagonal
    // distance. The centre is not visited: N = 2 gives 10 cells, then 8.
    for (int r = 1; r <= N; ++r) {
        visit(r, L, C + r);
        visit(r, L, C - r);
        int m = 2 * N + 1 - r;
        // A row r away holds m cells of the disk. For odd m it is centred on C, for even m on the
        // pair k, k + 1. With N = 2, C = 5, k = 4: r = 1 gives m = 4 and columns 3 to 6, r = 2
        // gives m = 3 and columns 4 to 6.
        int f = (m % 2 != 0) ? C - (m - 1) / 2 : k - (m - 2) / 2;
        for (int i = 0; i < m; ++i) {
            visit(r, L + r, f + i);
            visit(r, L - r, f + i);
        }
    }
}
}  // namespace

RingMap Q5_07_MoTaVe_gridManager::findBallInSideByIndex(int curGridIndex, int cycleIndex, bool) const {
    RingMap rings;
    if (cycleIndex < 1) return rings;
    auto cell = getGridInfoByIndex(curGridIndex);
    diskWalk(cell.line, cell.lie, halfLeftColumn(cell.line, cell.lie), cycleIndex, [&](int r, int l, int c) {
        if (const auto& ball = ballAt(l, c)) rings[r].push_back(ball);
    });
    return rings;
}

std::vector<Q5_07_MoTaVe_GridInfoPBLL> Q5_07_MoTaVe_gridManager::findBallInSideByIndexToShowRange(
    int curGridIndex, int cycleIndex) const {
    std::vector<Q5_07_MoTaVe_GridInfoPBLL> probes;
    if (cycleIndex < 1) return probes;
    auto cell = getGridInfoByIndex(curGridIndex);
    diskWalk(cell.line, cell.lie, halfLeftColumn(cell.line, cell.lie), cycleIndex, [&](int, int l, int c) {
        const auto& ball = ballAt(l, c);
        // Probes are returned for cells outside the layout too, but such a cell does not count as
        // holding a ball, even if one is stored there.
        bool inLayout = l >= 0 && l < lineCount() && c >= 0 && c < lineWidth(l);
        bool has = inLayout && ball && ball->isShown && ball->curInfo.curOriginalInfo.isBeInitiative;
        probes.push_back({getPosByLineAndLie(l, c), has, l, c});
    });
    return probes;
}

// Breadth-first over running indexes. eliminateBall gathers the result, while hasFindBall marks
// balls already queued; a ball listed there beforehand can still join the result but is not
// expanded.
std::vector<BallRef> Q5_07_MoTaVe_gridManager::flood(const std::string& curID, bool unver,
                                                     std::vector<BallRef> eliminateBall,
                                                     std::vector<BallRef> hasFindBall,
                                                     std::vector<int> nextJudgeGrid) const {
    const ColourMask want = Q5_07_MoTaVe_newElementData::colourMaskOf(curID);
    if (Q5_07_MoTaVe_newElementData::isSnipeId(curID)) return eliminateBall;
    std::vector<int> frontier;
    auto listed = [](const std::vector<BallRef>& list, const Q5_07_MoTaVe_BallInfoData* ball) {
        return std::any_of(list.begin(), list.end(), [&](const BallRef& b) { return b.get() == ball; });
    };
    while (!nextJudgeGrid.empty()) {
        frontier.clear();
        for (int index : nextJudgeGrid) {
            int line = 0, lie = 0;
            if (!lineAndLieOf(index, line, lie)) continue;
            ColourMask layout = unver ? Q5_07_MoTaVe_newElementData::colourMaskOf(
                                            gridInfo[static_cast<size_t>(line)][static_cast<size_t>(lie)].id)
                                      : ColourMask(0xff);
            int k = halfLeftColumn(line, lie);
            const std::pair<int, int> cells[6] = {{line, lie + 1}, {line, lie - 1},   {line + 1, k},
                                                  {line - 1, k},   {line + 1, k + 1}, {line - 1, k + 1}};
            for (auto [l, c] : cells) {
                const BallRef& nb = ballAt(l, c);
                // Neighbours are compared with the colours of curID, not with those of the ball
                // that led here. If want is 1, a mix of mask 3 joins, but a ball of mask 2 behind
                // it does not.
                if (!nb || nb->actuallyId.empty() || nb->snipeId || !(nb->colours & want)) continue;
                if (unver && !(nb->colours & layout)) continue;
                if (!listed(eliminateBall, nb.get())) eliminateBall.push_back(nb);
                if (!listed(hasFindBall, nb.get())) {
                    hasFindBall.push_back(nb);
                    // The next round starts from the index in the ball's own record, so that
                    // record must agree with the cell the ball is stored in.
                    frontier.push_back(nb->gridInfo.curInd);
                }
            }
        }
        // Ends because each ball enters hasFindBall, and with it the frontier, at most once.
        nextJudgeGrid.swap(frontier);
    }
    return eliminateBall;
}

std::vector<BallRef> Q5_07_MoTaVe_gridManager::findBallSamveInSideByIndex(
    const std::string& curID, std::vector<BallRef> eliminateBall, std::vector<BallRef> hasFindBall,
    std::vector<int> nextJudgeGrid) const {
    return flood(curID, false, std::move(eliminateBall), std::move(hasFindBall), std::move(nextJudgeGrid));
}

std::vector<BallRef> Q5_07_MoTaVe_gridManager::findBallSamveInSideByIndexUnver(
    const std::string& curID, std::vector<BallRef> eliminateBall, std::vector<BallRef> hasFindBall,
    std::vector<int> nextJudgeGrid) const {
    return flood(curID, true, std::move(eliminateBall), std::move(hasFindBall), std::move(nextJudgeGrid));
}

std::vector<BallRef> Q5_07_MoTaVe_gridManager::findUnsupported(const std::vector<BallRef>& allBall,
                                                               const std::vector<BallRef>& removed) const {
    // Cells flooded from row 0 without regard to colour, cover or view, on one flat table (kept between
    // calls: every shot runs this search). 0 empty, 1 occupied, 2 connected.
    const int rows = static_cast<int>(gridBallInfo_.size());
    int stride = 0;
    for (const auto& row : gridBallInfo_) stride = std::max(stride, static_cast<int>(row.size()));
    // These tables belong to the manager, so although the method is const, two calls on one
    // manager must not overlap.
    auto& cells = connectedScratch_;
    auto& frontier = frontierScratch_;
    cells.assign(static_cast<size_t>(rows * stride), 0);
    frontier.clear();
    for (int l = 0; l < rows; ++l) {
        const auto& row = gridBallInfo_[static_cast<size_t>(l)];
        for (size_t c = 0; c < row.size(); ++c) cells[static_cast<size_t>(l * stride) + c] = row[c] ? 1 : 0;
    }
    for (const auto& ball : removed) {
        int l = ball->gridInfo.line, c = ball->gridInfo.lie;
        // A listed ball is taken out only if the grid still holds that same ball in its cell;
        // otherwise a newer ball there would be lost from the search.
        if (l >= 0 && l < rows && c >= 0 && c < stride && ballAt(l, c) == ball)
            cells[static_cast<size_t>(l * stride + c)] = 0;
    }
    auto visit = [&](int l, int c) {
        // The column test matters on a flat table: without it, stepping past a row's edge would
        // land in the neighbouring row.
        if (l < 0 || l >= rows || c < 0 || c >= stride) return;
        char& cell = cells[static_cast<size_t>(l * stride + c)];
        if (cell != 1) return;
        // Marked before it is queued, so a cell reached from several neighbours is expanded once.
        cell = 2;
        frontier.emplace_back(l, c);
    };
    for (int c = 0; c < stride && rows > 0; ++c) visit(0, c);
    while (!frontier.empty()) {
        auto [line, lie] = frontier.back();
        frontier.pop_back();
        int k = halfLeftColumn(line, lie);
        visit(line, lie + 1);
        visit(line, lie - 1);
        visit(line + 1, k);
        visit(line - 1, k);
        visit(line + 1, k + 1);
        visit(line - 1, k + 1);
    }
    std::vector<BallRef> unsupported;
    for (const auto& ball : allBall) {
        int l = ball->gridInfo.line, c = ball->gridInfo.lie;
        bool inTable = l >= 0 && l < rows && c >= 0 && c < stride && ballAt(l, c) == ball;
        // A ball the grid does not hold at its recorded cell gets 1, occupied but not connected,
        // and is reported as unsupported.
        char cell = inTable ? cells[static_cast<size_t>(l * stride + c)] : 1;
        if (inTable && cell == 0) continue;  // one of the removed balls
        if (cell != 2) unsupported.push_back(ball);
    }
    return unsupported;
}

}  // namespace bubble
