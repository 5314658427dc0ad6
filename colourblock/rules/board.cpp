/*
 * Keeps the board as a grid of cells plus a list of bars, where a bar's cells name it by its index
 * in bars_. A bar enters through addBar and falls as one body until one of its cells is cleared;
 * ChangeNormal then turns the rest into single cells that fall alone. Grid and list must change
 * together, and addBar may renumber the bars, so an index should not be kept across it. Falls are
 * also written to moveLog_ when one is set.
 */
#include "colourblock/rules/board.h"

#include <algorithm>

#include "engine/core/log.h"

namespace colourblock {

void Board::fillEmpty() {
    nextOrder_ = 0;
    for (int y = 0; y < yRow; ++y)
        for (int x = 0; x < xColumn; ++x) CreateOneColor(x, y, ColorItemType::Empty);
}

// The cells are rewritten first, so none still names a bar when the list is emptied.
void Board::clear() {
    fillEmpty();
    bars_.clear();
    dropTime_ = 0.0f;
}

// The sprite index is clamped to fit its byte: 300 is stored as 255. Off-board slots are ignored.
void Board::setSingle(int x, int y, ItemColor color, int spriteIndex) {
    if (!onBoard(x, y)) return;
    DestroyEmptyColor(x, y);
    cell(x, y) = Cell{ColorItemType::Normal, color,
                      static_cast<std::uint8_t>(std::clamp(spriteIndex, 0, 255)), -1, ++nextOrder_};
}

void Board::setEmpty(int x, int y) {
    CreateOneColor(x, y, ColorItemType::Empty);
}

// Leaves an empty cell with order 0 and no bar, unlike the numbered one CreateOneColor makes.
// Anything but a free empty cell stays untouched.
void Board::DestroyEmptyColor(int x, int y) {
    if (onBoard(x, y) && at(x, y).freeEmpty())
        cell(x, y) = Cell{ColorItemType::Empty, ItemColor::Empty, 0, -1, 0};
}

// Overwrites whatever the slot holds, so a cell being moved must be copied out first.
void Board::CreateOneColor(int x, int y, ColorItemType type) {
    if (!onBoard(x, y)) return;
    cell(x, y) = Cell{type, ItemColor::Empty, 0, -1, ++nextOrder_};
}

// Marks the slot under a bar's hole as belonging to that bar. Positions outside the box, shape
// cells and holes off the board are ignored.
void Board::registerHole(int barId, int i, int j) {
    if (barId < 0 || barId >= static_cast<int>(bars_.size())) return;
    const Bar& bar = bars_[static_cast<size_t>(barId)];
    if (i < 0 || j < 0 || i >= bar.w || j >= bar.h || bar.joint(i, j) != 0 || !onBoard(bar.x + i, bar.y + j))
        return;
    cell(bar.x + i, bar.y + j) =
        Cell{ColorItemType::Empty, ItemColor::Empty, 0, static_cast<std::int8_t>(barId), 0};
}

void Board::setCellsByColumn(int barId, bool byColumn) {
    if (barId >= 0 && barId < static_cast<int>(bars_.size()))
        bars_[static_cast<size_t>(barId)].cellsByColumn = byColumn;
}

bool Board::holeRegistered(const Bar& bar, int i, int j) const {
    if (bar.joint(i, j) != 0 || !onBoard(bar.x + i, bar.y + j)) return false;
    const Cell& c = at(bar.x + i, bar.y + j);
    // The bar is recognised by its address, so the argument must be an element of bars_; a copy
    // would give false.
    return c.empty() && c.bar >= 0 && &bars_[static_cast<size_t>(c.bar)] == &bar;
}

// Returns the new bar's index, or -1 with the board unchanged, because all tests come before the
// first write. Joints and colours run column by column from the bottom: with height 3, cell (1, 2)
// is at 1 * 3 + 2 = 5. A joint of 0 is a hole.
int Board::addBar(int x, int y, int w, int h, std::span<const int> joints, std::span<const ItemColor> colors,
                  BorderDirection borderDirection, bool registerHoles) {
    if (w <= 0 || h <= 0 || joints.size() != static_cast<size_t>(w * h) || colors.size() != joints.size() ||
        w * h > kBoardCells)
        return -1;
    Bar bar{x, y, w, h, {}, borderDirection, true, 0, false};
    for (size_t k = 0; k < joints.size(); ++k) {
        if (joints[k] < 0 || joints[k] > 255) return -1;
        bar.colorItemArray[k] = static_cast<std::uint8_t>(joints[k]);
    }
    if (!CheckCanPutWithArray(x, y, bar, -1)) return -1;
    // Must come before the index is taken from the list's size, since it can shorten the list.
    dropDeadBars();
    const auto id = static_cast<std::int8_t>(bars_.size());
    bar.order = ++nextOrder_;
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            size_t k = static_cast<size_t>(i * h + j);
            Cell& slot = cell(x + i, y + j);
            if (joints[k] != 0 || registerHoles) DestroyEmptyColor(x + i, y + j);
            if (joints[k] != 0)
                slot = Cell{ColorItemType::BorderNormal, colors[k], bar.colorItemArray[k], id, 0};
            else if (registerHoles && slot.empty())
                slot = Cell{ColorItemType::Empty, ItemColor::Empty, 0, id, 0};
        }
    bars_.push_back(bar);
    return id;
}

// Closes the gaps broken bars left in the list, keeping the order of the rest. With bars live,
// broken, live, the third moves to index 1 and its cells are renumbered from 2 to 1.
void Board::dropDeadBars() {
    std::array<std::int8_t, kBoardCells + 1> renumbered{};
    size_t live = 0;
    for (size_t k = 0; k < bars_.size(); ++k) {
        if (!bars_[k].alive) continue;
        renumbered[k] = static_cast<std::int8_t>(live);
        if (live != k) bars_[live] = bars_[k];
        ++live;
    }
    if (live == bars_.size()) return;
    // Shape cells and registered holes name their bar; a broken bar left neither behind.
    for (auto& column : colorItems)
        for (Cell& c : column)
            if (c.bar >= 0) c.bar = renumbered[static_cast<size_t>(c.bar)];
    bars_.resize(live);
}

bool Board::rowHasColour(int row) const {
    if (row < 0 || row >= yRow) return false;
    for (int x = 0; x < xColumn; ++x)
        if (!at(x, row).empty()) return true;
    return false;
}

// The whole box must lie on the board, holes included, but holes may cover coloured cells. A piece
// made of nothing but holes does not fit anywhere.
bool Board::CheckCanPut(const Piece& piece, int x, int y) const {
    bool tested = false;
    for (int i = 0; i < piece.w; ++i)
        for (int j = 0; j < piece.h; ++j) {
            if (!onBoard(x + i, y + j)) return false;
            if (piece.at(i, j).hole()) continue;
            tested = true;
            if (!at(x + i, y + j).empty()) return false;
        }
    return tested;
}

// Stops at the first row that is blocked, so a piece cannot pass through cells to a gap below. If
// it fits in rows 5, 4 and 3 but not 2, it lands in 3; if it does not fit in the start row, there
// is no landing.
std::optional<int> Board::landingRow(const Piece& piece, int x, int startRow) const {
    std::optional<int> landing;
    for (int row = startRow; row >= 0 && CheckCanPut(piece, x, row); --row) landing = row;
    return landing;
}

// Returns the coloured cells row by row from the bottom, or an empty list when the piece is
// refused.
std::vector<Slot> Board::place(const Piece& piece, int x, int y) {
    if (!CheckCanPut(piece, x, y)) return {};
    const size_t n = piece.selectArray.size();
    std::array<int, kBoardCells> joints{};
    std::array<ItemColor, kBoardCells> colors{};
    for (size_t k = 0; k < n; ++k) {
        joints[k] = piece.selectArray[k].spriteIndex;
        colors[k] = piece.selectArray[k].color;
    }
    if (addBar(x, y, piece.w, piece.h, std::span(joints).first(n), std::span(colors).first(n)) < 0) return {};
    std::vector<Slot> made;
    made.reserve(n);
    for (int j = 0; j < piece.h; ++j)
        for (int i = 0; i < piece.w; ++i)
            if (!piece.at(i, j).hole()) made.push_back({x + i, y + j});
    return made;
}

// Writes the group to the front of the list and returns its size; entries beyond that are not set.
// An empty or off-board start gives 0, a lone cell gives 1. For a row of three started at its left
// end, the order is middle, left, right.
int Board::groupInto(int x, int y, GroupCells& allMatchList) const {
    if (!onBoard(x, y) || at(x, y).empty()) return 0;
    const ItemColor colour = at(x, y).color;
    std::array<bool, kBoardCells> isMatch{};  // ResetMatch: nothing listed yet
    int size = 0;
    // Lists the unlisted same-coloured cells of left, right, up, down and the cell itself, in that order.
    auto MatchAround = [&](int cx, int cy) {
        const Slot candidates[] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy + 1}, {cx, cy - 1}, {cx, cy}};
        for (const Slot& s : candidates) {
            if (!onBoard(s.x, s.y) || at(s.x, s.y).empty() || at(s.x, s.y).color != colour) continue;
            bool& seen = isMatch[static_cast<size_t>(s.x * yRow + s.y)];
            if (seen) continue;
            seen = true;
            allMatchList[static_cast<size_t>(size++)] = s;
        }
    };
    // The start cell is searched first (it lists itself after its neighbours), then every listed cell in
    // list order (CheckList): the order the view clears a group in.
    MatchAround(x, y);
    // The list grows while it is walked, which spreads the search outwards. It ends because
    // isMatch lets each slot in once.
    for (int k = 0; k < size; ++k) {
        const Slot s = allMatchList[static_cast<size_t>(k)];
        if (s.x != x || s.y != y) MatchAround(s.x, s.y);
    }
    return size;
}

std::vector<Slot> Board::groupAt(int x, int y) const {
    GroupCells cells;
    const int size = groupInto(x, y, cells);
    return {cells.begin(), cells.begin() + size};
}

void Board::ChangeNormal(int barId) {
    if (barId < 0 || barId >= static_cast<int>(bars_.size()) || !bars_[static_cast<size_t>(barId)].alive)
        return;
    Bar& bar = bars_[static_cast<size_t>(barId)];
    // The bar's cells join the board's own in its walking order: shape cells as single cells, a registered
    // hole as a free empty cell; an unregistered hole goes.
    for (int k = 0; k < bar.w * bar.h; ++k) {
        int i = 0, j = 0;
        bar.childList(k, i, j);
        if (!onBoard(bar.x + i, bar.y + j)) continue;
        Cell& c = cell(bar.x + i, bar.y + j);
        // The slot under a hole may hold a cell of another bar or a single one, which must not be
        // changed.
        if (c.bar != barId) continue;
        if (!c.empty()) c.type = ColorItemType::Normal;
        c.bar = -1;
        c.order = ++nextOrder_;
    }
    // The entry stays in the list until the next addBar, so the other bars' indices remain valid
    // meanwhile.
    bar.alive = false;
}

bool Board::CleaerColor(int x, int y) {
    if (!onBoard(x, y) || at(x, y).empty()) return false;
    // The bar is broken up before the slot is emptied, so its remaining cells can fall on their
    // own. Emptying first would lose the bar's index.
    if (at(x, y).bar >= 0) ChangeNormal(at(x, y).bar);
    CreateOneColor(x, y, ColorItemType::Empty);
    return true;
}

// Like CheckCanPut, but the bar's own cells do not block it, as a fall of one row overlaps its old
// place. With barId -1 any coloured cell blocks.
bool Board::CheckCanPutWithArray(int x, int y, const Bar& bar, int barId) const {
    bool tested = false;
    for (int i = 0; i < bar.w; ++i)
        for (int j = 0; j < bar.h; ++j) {
            if (!onBoard(x + i, y + j)) return false;
            if (bar.joint(i, j) == 0) continue;
            tested = true;
            const Cell& c = at(x + i, y + j);
            if (!c.empty() && (barId < 0 || c.bar != barId)) return false;
        }
    return tested;
}

// Moves the bar straight down to the last row reachable without a block; false means it did not
// move. The index must be valid, as it is not checked here.
bool Board::DropWholeWithArray(int barId) {
    Bar& bar = bars_[static_cast<size_t>(barId)];
    if (!bar.alive || bar.y - 1 < 0) return false;
    int landing = -1;
    for (int row = bar.y - 1; row >= 0 && CheckCanPutWithArray(bar.x, row, bar, barId); --row) landing = row;
    if (landing < 0) return false;
    const int d = bar.y - landing;
    const int batch = ++moveBatch_;
    // In the bar's walking order, which starts at the bottom of each column, so a cell only ever moves into
    // a slot already vacated or empty. A cell takes the slot it lands on when that holds an empty cell (a
    // hole too); one that held its own slot leaves a new empty cell there.
    for (int k = 0; k < bar.w * bar.h; ++k) {
        int i = 0, j = 0;
        bar.childList(k, i, j);
        const int x = bar.x + i, from = bar.y + j, to = from - d;
        const bool shape = bar.joint(i, j) != 0;
        if (!onBoard(x, from)) continue;  // a hole carried above the top row by a rise
        const Cell moving = at(x, from);
        // Tells whether the source slot is the bar's own. A hole may have another cell standing in
        // it, and that slot must not be emptied.
        const bool registered = moving.bar == barId && (shape || moving.empty());
        if (at(x, to).empty()) {
            DestroyEmptyColor(x, to);
            cell(x, to) =
                shape ? moving
                      : Cell{ColorItemType::Empty, ItemColor::Empty, 0, static_cast<std::int8_t>(barId), 0};
        }
        if (registered) CreateOneColor(x, from, ColorItemType::Empty);
        // Holes are moved but not logged, so the log lists coloured cells alone.
        if (shape && moveLog_) moveLog_->push_back({{x, from}, {x, to}, batch});
    }
    bar.y = landing;
    // The landing is at least one row below, so d is never 0 here.
    factorTime_ = fallTime(tuning_, d) / static_cast<float>(d);
    dropTime_ = std::max(dropTime_, fallTime(tuning_, d));
    return true;
}

// One pass from the bottom up: what lies below has already been tried when a cell's turn comes.
// With cells in rows 1 and 3 of an otherwise empty column, the first falls to 0 and the second
// then to 1. Afterwards dropTime_ holds the longest single fall.
bool Board::DropColorWithArray() {
    dropTime_ = 0.0f;
    bool fell = false;
    for (int y = 1; y < yRow; ++y)
        for (int x = 0; x < xColumn; ++x) {
            const Cell& c = at(x, y);
            if (c.type == ColorItemType::Normal) {
                int landing = y;
                while (landing - 1 >= 0 && at(x, landing - 1).empty()) --landing;
                if (landing == y) continue;
                DestroyEmptyColor(x, landing);
                cell(x, landing) = c;
                CreateOneColor(x, y, ColorItemType::Empty);
                if (moveLog_) moveLog_->push_back({{x, y}, {x, landing}, ++moveBatch_});
                dropTime_ = std::max(dropTime_, fallTime(tuning_, y - landing));
                fell = true;
            } else if (c.type == ColorItemType::BorderNormal) {
                // A bar whose cell here stands on another cell cannot fall; the whole-bar test is skipped.
                if (y == 0 || (!at(x, y - 1).empty() && at(x, y - 1).bar != c.bar)) continue;
                if (DropWholeWithArray(c.bar)) fell = true;
            }
        }
    return fell;
}

// Does nothing when the top row holds colour, as those cells would be pushed off the board.
void Board::MoveOneRow() {
    if (rowHasColour(yRow - 1)) return;
    // Every cell moves up one slot; the empty cells of the top row go, and the bottom row gets new ones.
    for (int y = yRow - 2; y >= 0; --y)
        for (int x = 0; x < xColumn; ++x) {
            DestroyEmptyColor(x, y + 1);
            cell(x, y + 1) = at(x, y);
        }
    for (int x = 0; x < xColumn; ++x) CreateOneColor(x, 0, ColorItemType::Empty);
    // Bars keep their own position beside the grid, so they must follow the cells at once.
    MoveOneRowDel();
}

void Board::MoveOneRowDel() {
    for (Bar& bar : bars_) {
        if (!bar.alive) continue;
        bar.MoveOneRowWithEmpty();
        // Changes nothing; it logs the holes whose slot is not registered to the bar.
        for (int i = 0; i < bar.w; ++i)
            for (int j = 0; j < bar.h; ++j)
                if (bar.joint(i, j) == 0 && onBoard(bar.x + i, bar.y + j) && !holeRegistered(bar, i, j))
                    eng::logInfo("索引往上移动一行");
    }
}

// Needs an empty stretch in row 0, otherwise addBar refuses the bar; hence the rise before it in
// CreateInit. Widths 2 to 4 start at a random column that keeps them on the board, wider ones at
// column 0.
void Board::CreateOneWholeRow(eng::Random& random) {
    int createNum = random.range(2, tuning_.RowWidth + 1);
    int startPos = (createNum >= 2 && createNum <= 4) ? random.range(0, xColumn - createNum + 1) : 0;
    createNum = std::min(createNum, xColumn);
    if (createNum <= 0) return;
    std::array<int, xColumn> joints{};
    std::array<ItemColor, xColumn> colors{};
    // All middles first, then the ends: width 4 becomes 1, 2, 2, 3 and width 2 becomes 1, 3. None
    // is 0, so the bar has no holes.
    std::fill_n(joints.begin(), createNum, 2);
    joints.front() = 1;
    joints[static_cast<size_t>(createNum - 1)] = 3;
    for (int i = 0; i < createNum; ++i)
        colors[static_cast<size_t>(i)] = static_cast<ItemColor>(random.range(0, kPlayColours));
    const auto n = static_cast<size_t>(createNum);
    addBar(startPos, 0, createNum, 1, std::span(joints).first(n), std::span(colors).first(n),
           BorderDirection::Horizontal);
}

// Each new row pushes the others up, then the fall closes gaps beneath them before the next.
// RowNumStart 3 makes one row here and two in the loop; 1 or less still makes one.
void Board::CreateInit(eng::Random& random) {
    CreateOneWholeRow(random);
    for (int k = 1; k < tuning_.RowNumStart; ++k) {
        MoveOneRow();
        CreateOneWholeRow(random);
        DropColorWithArray();
    }
}

// Reads the same row that showDanger tests before it shows the marks.
std::vector<int> Board::dangerColumns() const {
    std::vector<int> columns;
    for (int x = 0; x < xColumn; ++x)
        if (!at(x, yRow - 3).empty()) columns.push_back(x);
    return columns;
}

}  // namespace colourblock
