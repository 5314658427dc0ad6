#pragma once
// Woods on the board in canvas units: the board frame has its origin at the board's top-left corner, x to
// the right and y up; cells are 135 units wide and a wood at rest sits 5 units right of and below its cells.
// Drags slide a wood along its axis, swept against the board's edges and the other woods, so a move of any
// length stops where the first obstacle is met instead of jumping over it.
#include <cstddef>
#include <optional>
#include <vector>

#include "blockmodes/savewood/rules/wood_level.h"
#include "engine/core/math.h"
#include "framework/kit/rules/grant.h"

namespace savewood {

inline constexpr float kWoodWidth = 135;
inline constexpr float kStageWidth = kWoodWidth * kBoardCells;
inline constexpr float kRestInset = 5;
// Two woods may overlap by this much on each axis while dragged; the snap puts them back on their cells.
inline constexpr float kOverlapSlack = 8;
// A drop further than this from where the wood was last counted (on either axis) counts as a step.
inline constexpr float kStepDistance = 100;
// The hero wins when x + w passes 5 w + 20.
inline constexpr float kWinX = 5 * kWoodWidth + 20;

struct WoodBox {
    eng::Vec2 centre;
    eng::Vec2 half;  // half the box
    Axis axis = Axis::Heng;
    bool hero = false;
    bool active = true;
    eng::Vec2 recorded;  // where the wood was dropped at its last counted move (its rest position at first)
};

// The box of a record, at rest on its cells.
WoodBox restBox(const WoodRecord& wood);

// How far woods[index] can travel of `offset` along its axis: the whole offset, or up to the first edge limit
// (5 units past the board's left edge, the board's other edges) or the first active wood it would overlap
// by more than the slack on both axes.
float sweptOffset(const std::vector<WoodBox>& woods, size_t index, float offset);

// Half-way values go to the even neighbour.
float roundHalfEven(float value);
// Where a wood released with its centre at `along` (x for horizontal, y for vertical) comes to rest.
float snapAlong(const WoodBox& wood, float along);

// True when the drop at `release` lies more than kStepDistance from `recorded` on either axis.
bool countsAsStep(eng::Vec2 recorded, eng::Vec2 release);

bool heroWins(const WoodBox& hero);

// The first active hero wood in order, if any.
std::optional<size_t> heroOf(const std::vector<WoodBox>& woods);
// The active vertical woods right of the hero whose centre lies on the exit row (strictly between 1.4 and
// 3.6 cells below the top edge), in order; empty without a hero.
std::vector<size_t> woodsOnRoad(const std::vector<WoodBox>& woods);
// The blocking wood the hint removes: the one with the smallest recorded x, whole units apart counting as
// different; the first in order among equals. Empty when the road is clear.
std::optional<size_t> hintTarget(const std::vector<WoodBox>& woods);
// Paying for the hint once it has a target, before the wood fades: free in the tutorial, else an own hint
// (left to the caller to take), else `price` coins taken through `wallet` now; refused, taking nothing, when
// neither pays.
kit::UsePaid payForHint(bool tutorial, int ownHints, const kit::Wallet& wallet, int price);

}  // namespace savewood
