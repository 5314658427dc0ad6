#pragma once
// The 6 × 11 board as pure data: single cells, bars (placed pieces and rising rows) whose cells move
// together, group search, clearing, gravity and the one-row rise.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "colourblock/rules/piece.h"
#include "colourblock/rules/types.h"
#include "engine/core/random.h"

namespace colourblock {

// Eight bytes, so the boards the replay keeps copy cheaply.
struct Cell {
    ColorItemType type = ColorItemType::Empty;  // Empty, Normal or BorderNormal
    ItemColor color = ItemColor::Empty;
    std::uint8_t spriteIndex = 0;  // joint index; kept when a bar breaks
    // Owning bar while type is BorderNormal; on an Empty cell, the bar whose hole is the cell registered in
    // this slot (-1: a free empty cell of its own).
    std::int8_t bar = -1;
    // Place among the board's objects in the order they were made (the saved board lists them so); only
    // single and free empty cells carry one, a bar's cells go with their bar.
    std::uint32_t order = 0;
    bool empty() const { return type == ColorItemType::Empty; }
    bool freeEmpty() const { return empty() && bar < 0; }
};

inline constexpr int kBoardCells = xColumn * yRow;
// Live bars never outnumber the cells (one more while a bar is added), so a bar id fits a cell's byte.
static_assert(kBoardCells + 1 <= INT8_MAX);

// A bar's box lies with its lower-left corner on (x, y); colorItemArray[i * h + j] is box cell [i, j] (0 =
// hole). Its shape cells are always the cells registered in their slots; holes lie over whatever is there.
// The joints are held inline (a box is at most the board) so bars and boards copy without allocating.
struct Bar {
    int x = 0;
    int y = 0;
    int w = 0;                                               // colorItemArrayX
    int h = 0;                                               // colorItemArrayY
    std::array<std::uint8_t, kBoardCells> colorItemArray{};  // joint index per box cell
    BorderDirection mDirection = BorderDirection::Empty;
    bool alive = true;
    std::uint32_t order = 0;  // as a cell's
    // The order the bar walks its cells in: column by column for a restored bar, else row by row from the
    // bottom (how placing and the rise lay them out).
    bool cellsByColumn = false;
    int joint(int i, int j) const { return colorItemArray[static_cast<size_t>(i * h + j)]; }
    // The bar's share of the board's one-row rise: its box goes up with the cells the board moved, holes
    // that were not registered included.
    void MoveOneRowWithEmpty() { ++y; }
    // Box cell [i, j] of the k-th entry of the bar's childList.
    void childList(int k, int& i, int& j) const {
        if (cellsByColumn) {
            i = k / h;
            j = k % h;
        } else {
            i = k % w;
            j = k / w;
        }
    }
};

struct Slot {
    int x = 0;
    int y = 0;
    bool operator==(const Slot&) const = default;
};

// Room for any group's cells, so a search needs no allocation.
using GroupCells = std::array<Slot, kBoardCells>;

// One cell's fall in a gravity pass; the moves of one batch (a whole bar) happen together.
struct CellMove {
    Slot from;
    Slot to;
    int batch = 0;
};

class Board {
  public:
    // Every slot holds a free empty cell, made row by row from the bottom.
    explicit Board(Tuning tuning = {}) : tuning_(tuning) { fillEmpty(); }

    const Tuning& tuning() const { return tuning_; }
    const Cell& at(int x, int y) const { return colorItems[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
    const std::vector<Bar>& bars() const { return bars_; }

    void clear();
    // Test and restore helpers: a single cell (joint index clamped to 0..255), or a bar of the given box
    // (cells coloured as given).
    void setSingle(int x, int y, ItemColor color, int spriteIndex = 0);
    // Returns the bar's id, or -1 when a shape cell would be off the board or over a filled slot, or a joint
    // index is outside 0..255. Ids of earlier bars may change (broken bars are forgotten first). A hole
    // over an empty slot becomes the cell registered there, as when a piece is placed, unless
    // `registerHoles` is false (a restored bar registers its holes as its record says).
    int addBar(int x, int y, int w, int h, std::span<const int> joints, std::span<const ItemColor> colors,
               BorderDirection borderDirection = BorderDirection::Empty, bool registerHoles = true);
    // Restore helpers: the hole [i, j] of a bar becomes the cell registered in its slot; a single or free
    // empty cell takes the next place in the order.
    void registerHole(int bar, int i, int j);
    void setEmpty(int x, int y);
    void setCellsByColumn(int bar, bool byColumn);
    // The hole [i, j] of the bar is the cell registered in its slot.
    bool holeRegistered(const Bar& bar, int i, int j) const;

    // Row r holds a cell whose type is not Empty (isTopRow(r + 1)).
    bool rowHasColour(int row) const;
    bool isTopRow(int rowIndex) const { return rowHasColour(rowIndex - 1); }

    // The piece fits with its lower-left box corner on (x, y): the whole box on the board, every shape cell
    // over an empty slot, at least one shape cell.
    bool CheckCanPut(const Piece& piece, int x, int y) const;
    // The landing row when the piece slides down from startRow, or none when it does not fit there.
    std::optional<int> landingRow(const Piece& piece, int x, int startRow) const;
    // Lays the piece down as a bar at (x, y); returns its shape cells in making order (bottom row first,
    // each row left to right), or nothing when it does not fit.
    std::vector<Slot> place(const Piece& piece, int x, int y);

    // Same-coloured cells connected to (x, y) through left, right, up and down, in the order found.
    std::vector<Slot> groupAt(int x, int y) const;
    // The same group written into `cells`; returns its size (0 for an empty or off-board slot).
    int groupInto(int x, int y, GroupCells& cells) const;
    // Clears one cell (a bar it belongs to breaks into single cells); 2 points. False when already empty.
    bool CleaerColor(int x, int y);
    // Breaks a bar: its shape cells become single cells.
    void ChangeNormal(int bar);

    // The free empty cell in slot (x, y) goes, and its place in the making order with it; a coloured cell or
    // a bar's hole stays. The caller then puts the slot's new cell in.
    void DestroyEmptyColor(int x, int y);

    // One gravity pass (DropColorWithArray): true when something fell; dropTime() is its longest fall.
    bool DropColorWithArray();
    float dropTime() const { return dropTime_; }
    // Per-row fall time of the latest whole-bar drop.
    float factorTime() const { return factorTime_; }

    // Moves every cell up one row (row 10 must be empty) and lays a new bar of 2..RowWidth cells in row 0.
    void MoveOneRow();
    // Raised after the rise: every bar's MoveOneRowWithEmpty in the order the bars were made. A bar keeps its
    // holes as places of its own box, so the box carries the unregistered ones along and no subscription
    // list (MoveOneRowDelegate) is needed: a rising bar, whose cells are all registered, moves the same way.
    void MoveOneRowDel();
    void CreateOneWholeRow(eng::Random& random);
    // The start rows of a new game: RowNumStart bars, each earlier one risen and settled.
    void CreateInit(eng::Random& random);

    // Columns whose cell in row 8 is coloured (danger marks).
    std::vector<int> dangerColumns() const;

    // While set, gravity passes append every fall to the list (the scene replays them).
    void recordMoves(std::vector<CellMove>* log) { moveLog_ = log; }

  private:
    Cell& cell(int x, int y) { return colorItems[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
    void fillEmpty();
    // A new cell in slot (x, y); an empty one takes the next place in the order.
    void CreateOneColor(int x, int y, ColorItemType type);
    // The bar's box fits with its lower-left corner on (x, y), its own cells not counting as taken.
    bool CheckCanPutWithArray(int x, int y, const Bar& bar, int barId) const;
    // Forgets broken bars and renumbers the others in order (every bar fits in a cell's id).
    void dropDeadBars();
    bool DropWholeWithArray(int barId);

    Tuning tuning_;
    std::array<std::array<Cell, yRow>, xColumn> colorItems{};
    std::vector<Bar> bars_;
    float dropTime_ = 0.0f;
    float factorTime_ = 0.0f;
    std::vector<CellMove>* moveLog_ = nullptr;
    int moveBatch_ = 0;
    std::uint32_t nextOrder_ = 0;
};

}  // namespace colourblock
