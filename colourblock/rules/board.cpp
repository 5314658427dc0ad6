#include "colourblock/rules/board.h"

#include <algorithm>

namespace colourblock {

void Board::clear() {
    for (auto& column : grid_) column.fill(Cell{});
    bars_.clear();
    dropTime_ = 0.0f;
}

void Board::setSingle(int x, int y, ItemColor color, int spriteIndex) {
    if (!onBoard(x, y)) return;
    cell(x, y) = Cell{ColorItemType::Normal, color, spriteIndex, -1};
}

int Board::addBar(int x, int y, int w, int h, const std::vector<int>& joints,
                  const std::vector<ItemColor>& colors, BorderDirection direction) {
    if (w <= 0 || h <= 0 || joints.size() != static_cast<size_t>(w * h) || colors.size() != joints.size())
        return -1;
    Bar bar{x, y, w, h, joints, direction, true};
    if (!barFits(bar, -1, x, y)) return -1;
    int id = static_cast<int>(bars_.size());
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            size_t k = static_cast<size_t>(i * h + j);
            if (joints[k] != 0)
                cell(x + i, y + j) = Cell{ColorItemType::BorderNormal, colors[k], joints[k], id};
        }
    bars_.push_back(std::move(bar));
    return id;
}

bool Board::rowHasColour(int row) const {
    if (row < 0 || row >= yRow) return false;
    for (int x = 0; x < xColumn; ++x)
        if (!at(x, row).empty()) return true;
    return false;
}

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

std::optional<int> Board::landingRow(const Piece& piece, int x, int startRow) const {
    std::optional<int> landing;
    for (int row = startRow; row >= 0 && CheckCanPut(piece, x, row); --row) landing = row;
    return landing;
}

std::vector<Slot> Board::place(const Piece& piece, int x, int y) {
    if (!CheckCanPut(piece, x, y)) return {};
    std::vector<int> joints;
    std::vector<ItemColor> colors;
    for (const PieceCell& c : piece.cells) {
        joints.push_back(c.spriteIndex);
        colors.push_back(c.color);
    }
    if (addBar(x, y, piece.w, piece.h, joints, colors) < 0) return {};
    std::vector<Slot> made;
    for (int j = 0; j < piece.h; ++j)
        for (int i = 0; i < piece.w; ++i)
            if (!piece.at(i, j).hole()) made.push_back({x + i, y + j});
    return made;
}

namespace {
using Mask = std::array<std::array<int, yRow>, xColumn>;  // list position + 1, 0 when not listed
}

void Board::matchAround(int x, int y, std::vector<Slot>& list, std::vector<bool>& searched) const {
    // The list's membership test runs for every candidate; a mask keeps it constant-time.
    thread_local Mask listed;
    if (list.empty()) {
        for (auto& column : listed) column.fill(0);
    }
    const ItemColor colour = at(x, y).color;
    const Slot candidates[] = {{x - 1, y}, {x + 1, y}, {x, y + 1}, {x, y - 1}, {x, y}};
    for (const Slot& s : candidates) {
        if (!onBoard(s.x, s.y) || at(s.x, s.y).empty() || at(s.x, s.y).color != colour) continue;
        int& slot = listed[static_cast<size_t>(s.x)][static_cast<size_t>(s.y)];
        if (slot == 0) {
            list.push_back(s);
            searched.push_back(false);
            slot = static_cast<int>(list.size());
        }
    }
    searched[static_cast<size_t>(listed[static_cast<size_t>(x)][static_cast<size_t>(y)] - 1)] = true;
    // CheckList: walk the list as it grows, searching around each entry not yet searched.
    for (size_t k = 0; k < list.size(); ++k)
        if (!searched[k]) matchAround(list[k].x, list[k].y, list, searched);
}

std::vector<Slot> Board::groupAt(int x, int y) const {
    std::vector<Slot> list;
    if (!onBoard(x, y) || at(x, y).empty()) return list;
    std::vector<bool> searched;
    list.reserve(static_cast<size_t>(xColumn * yRow));
    matchAround(x, y, list, searched);
    return list;
}

void Board::ChangeNormal(int barId) {
    if (barId < 0 || barId >= static_cast<int>(bars_.size()) || !bars_[static_cast<size_t>(barId)].alive)
        return;
    Bar& bar = bars_[static_cast<size_t>(barId)];
    for (int i = 0; i < bar.w; ++i)
        for (int j = 0; j < bar.h; ++j) {
            if (bar.joint(i, j) == 0) continue;
            Cell& c = cell(bar.x + i, bar.y + j);
            c.type = ColorItemType::Normal;
            c.bar = -1;
        }
    bar.alive = false;
}

bool Board::CleaerColor(int x, int y) {
    if (!onBoard(x, y) || at(x, y).empty()) return false;
    if (at(x, y).bar >= 0) ChangeNormal(at(x, y).bar);
    cell(x, y) = Cell{};
    return true;
}

bool Board::barFits(const Bar& bar, int barId, int x, int y) const {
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

bool Board::DropWholeWithArray(int barId) {
    Bar& bar = bars_[static_cast<size_t>(barId)];
    if (!bar.alive || bar.y - 1 < 0) return false;
    int landing = -1;
    for (int row = bar.y - 1; row >= 0 && barFits(bar, barId, bar.x, row); --row) landing = row;
    if (landing < 0) return false;
    int d = bar.y - landing;
    std::vector<Cell> moved;
    for (int i = 0; i < bar.w; ++i)
        for (int j = 0; j < bar.h; ++j)
            if (bar.joint(i, j) != 0) {
                moved.push_back(at(bar.x + i, bar.y + j));
                cell(bar.x + i, bar.y + j) = Cell{};
            }
    size_t k = 0;
    const int batch = ++moveBatch_;
    for (int i = 0; i < bar.w; ++i)
        for (int j = 0; j < bar.h; ++j)
            if (bar.joint(i, j) != 0) {
                cell(bar.x + i, bar.y + j - d) = moved[k++];
                if (moveLog_)
                    moveLog_->push_back({{bar.x + i, bar.y + j}, {bar.x + i, bar.y + j - d}, batch});
            }
    bar.y = landing;
    dropTime_ = std::max(dropTime_, fallTime(tuning_, d));
    return true;
}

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
                cell(x, landing) = c;
                cell(x, y) = Cell{};
                if (moveLog_) moveLog_->push_back({{x, y}, {x, landing}, ++moveBatch_});
                dropTime_ = std::max(dropTime_, fallTime(tuning_, y - landing));
                fell = true;
            } else if (c.type == ColorItemType::BorderNormal) {
                if (DropWholeWithArray(c.bar)) fell = true;
            }
        }
    return fell;
}

void Board::MoveOneRow() {
    if (rowHasColour(yRow - 1)) return;
    for (int y = yRow - 2; y >= 0; --y)
        for (int x = 0; x < xColumn; ++x) {
            cell(x, y + 1) = at(x, y);
            cell(x, y) = Cell{};
        }
    for (Bar& bar : bars_)
        if (bar.alive) ++bar.y;
}

void Board::CreateOneWholeRow(eng::Random& random) {
    int n = random.range(2, tuning_.RowWidth + 1);
    int start = (n >= 2 && n <= 4) ? random.range(0, xColumn - n + 1) : 0;
    n = std::min(n, xColumn);
    std::vector<int> joints(static_cast<size_t>(n), 2);
    joints.front() = 1;
    joints.back() = 3;
    std::vector<ItemColor> colors;
    for (int i = 0; i < n; ++i) colors.push_back(static_cast<ItemColor>(random.range(0, kPlayColours)));
    addBar(start, 0, n, 1, joints, colors, BorderDirection::Horizontal);
}

void Board::CreateInit(eng::Random& random) {
    CreateOneWholeRow(random);
    for (int k = 1; k < tuning_.RowNumStart; ++k) {
        MoveOneRow();
        CreateOneWholeRow(random);
        DropColorWithArray();
    }
}

std::vector<int> Board::dangerColumns() const {
    std::vector<int> columns;
    for (int x = 0; x < xColumn; ++x)
        if (!at(x, yRow - 3).empty()) columns.push_back(x);
    return columns;
}

}  // namespace colourblock
