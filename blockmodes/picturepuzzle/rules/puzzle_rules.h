#pragma once
// The picture puzzle's rules without drawing: the stage geometry, the cell under a piece's anchor, the fit
// test, a piece's home, which placed pieces a new one displaces, the basket order and slots, and the
// level's economy (hint payment, first-clear award, skip).
#include <optional>
#include <vector>

#include "blockmodes/picturepuzzle/rules/puzzle_level.h"
#include "engine/core/math.h"
#include "framework/kit/rules/grant.h"

namespace puzzle {

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

inline constexpr float kBasketScale = 0.37f;  // a piece waiting in the basket
inline constexpr float kDragScale = 0.85f;    // a dragged or flying piece; the stage is drawn at this scale
inline constexpr float kPieceRect = 333.33334f;
inline constexpr float kSlotGap = 100;
inline constexpr float kSlotStride = 223.21f;  // content width per piece
inline constexpr float kLiftAboveFinger = 160;
inline constexpr int kHintPrice = 50;
inline constexpr int kSkipPrice = 400;
inline constexpr int kFirstClearAward = 50;

// Cell size of a stage: min(100, 810 / max(rows, columns)).
float woodWidth(int rows, int cols);
// Centre of cell (row, col) in the stage frame (origin at the grid's top-left, y up).
eng::Vec2 cellCentre(Cell cell, float w);
eng::Vec2 cellCorner(Cell cell, float w);
// Where the stage frame sits in its parent: the grid is centred on (60, 60).
eng::Vec2 stageOrigin(int rows, int cols, float w);

// A drawn size snapped to whole screen pixels (ties to the even pixel count), given the pixels per unit of
// its frame: a picture that rests at a whole pixel size is copied unscaled by the software renderer, where
// a fractional one is resampled on every frame.
float pixelSnap(float units, float pixelsPerUnit);

// A piece cell's place in the piece's own frame (the matrix centred on the origin) and the anchor, the
// centre of matrix position (0, 0).
eng::Vec2 pieceCellPosition(int i, int j, int rows, int cols, float w);
eng::Vec2 pieceAnchor(int rows, int cols, float w);

// The cell whose top-left the anchor at `p` (stage frame) names: truncated toward zero, so up to half a
// cell above the top edge or left of the left edge still names row 0 or column 0. Points right of or below
// the grid name cells past its end, which the fit test refuses.
std::optional<Cell> anchorCell(eng::Vec2 p, float w);

// The stage cells the piece covers with its matrix origin on `origin`, or none when one of its cells would
// land outside the grid, on a fixed block or on an absent cell. Cells held by placed pieces do not count.
std::optional<std::vector<Cell>> fitCells(const Grid& stage, Cell origin, const Grid& piece);

// Where the piece's matrix origin belongs: the first numbered piece cell (row-major) found on the stage.
std::optional<Cell> homeOf(const Grid& stage, const Grid& piece);

// Whether a placed piece (matrix origin on `origin`) has a numbered cell on one of `cells`.
bool coversAny(const Grid& piece, Cell origin, const std::vector<Cell>& cells);

// The basket's order of two pieces by x: the difference truncated toward zero (less than one unit apart
// counts as equal).
int basketCompare(float ax, float bx);
// Slot x of each laid-out piece given the rectangle widths, left to right.
std::vector<float> basketSlots(const std::vector<float>& widths);
// Width of the basket's content for a level of `pieces` pieces.
float basketContentWidth(int pieces);

// The hint: free in the tutorial, else an own hint (left to the caller to take), else the price in coins,
// taken through `wallet` now; refused, taking nothing, when neither pays. It is asked for only once a piece
// is found to send home, and before it flies.
using HintPay = kit::UsePaid;
HintPay hintPayment(bool tutorial, int ownHints, const kit::Wallet& wallet, int price = kHintPrice);

// Storing a cleared level: the new highest cleared level and the award (50 on a first clear, else 0).
struct ClearRecord {
    int highest = 0;
    int award = 0;
    bool firstClear = false;
};
ClearRecord recordClear(int storedHighest, int level);
// The award after a successful video.
inline int videoAward(int award) {
    return award * 2;
}

// Skipping a level for coins: the price is taken through `wallet` now, and the level counts as cleared (the
// new highest, the next level); refused, taking nothing and changing nothing, when the wallet refuses the
// price (a short balance, a bad price).
struct SkipResult {
    bool done = false;
    int highest = 0;
    int nextLevel = 0;
};
SkipResult skipLevel(const kit::Wallet& wallet, int storedHighest, int level, int price = kSkipPrice);

// The skip button shows on the first uncleared level and on the highest cleared one.
inline bool showsSkip(int level, int storedHighest) {
    return level >= storedHighest;
}

}  // namespace puzzle
