/*
 * Places woods on the board, limits how far a drag may slide them, and finds the wood that a hint
 * should remove. A drag passes through sweptOffset; a release uses snapAlong for the resting
 * place, countsAsStep for the move count and heroWins for the end. The boxes are only read here,
 * so the caller moves centre, updates recorded and clears active. Rows run downward, so vertical
 * positions are negative.
 */
#include "blockmodes/savewood/rules/wood_geometry.h"

#include <algorithm>
#include <cmath>

namespace savewood {

WoodBox restBox(const WoodRecord& wood) {
    WoodBox box;
    box.axis = wood.axis;
    box.hero = wood.hero;
    const float length = kWoodWidth * static_cast<float>(wood.length);
    const bool heng = wood.axis == Axis::Heng;
    box.half = {(heng ? length : kWoodWidth) / 2, (heng ? kWoodWidth : length) / 2};
    // A horizontal wood of length 2 at column 1, row 2 gets its centre at (275, -342.5).
    box.centre = {kWoodWidth * static_cast<float>(wood.col) + box.half.x + kRestInset,
                  -kWoodWidth * static_cast<float>(wood.row) - box.half.y - kRestInset};
    box.recorded = box.centre;
    return box;
}

float sweptOffset(const std::vector<WoodBox>& woods, size_t index, float offset) {
    if (index >= woods.size() || offset == 0) return 0;
    const WoodBox& moving = woods[index];
    const bool heng = moving.axis == Axis::Heng;
    // Along-axis and across-axis coordinates.
    const float at = heng ? moving.centre.x : moving.centre.y;
    const float across = heng ? moving.centre.y : moving.centre.x;
    const float halfAlong = heng ? moving.half.x : moving.half.y;
    const float halfAcross = heng ? moving.half.y : moving.half.x;
    // The limits apply to the centre. A horizontal wood of length 2 may range from 130 to 680, and
    // 680 is its resting place in column 4; a vertical one ranges from -680 to -140.
    float low = heng ? halfAlong - kRestInset : -kStageWidth - kRestInset + halfAlong;
    float high = heng ? kStageWidth + kRestInset - halfAlong : -kRestInset - halfAlong;
    for (size_t k = 0; k < woods.size(); ++k) {
        const WoodBox& other = woods[k];
        if (k == index || !other.active) continue;
        const float otherAt = heng ? other.centre.x : other.centre.y;
        const float otherAcross = heng ? other.centre.y : other.centre.x;
        const float otherHalfAlong = heng ? other.half.x : other.half.y;
        const float otherHalfAcross = heng ? other.half.y : other.half.x;
        // Woods in neighbouring lanes lie 135 apart, beyond the 127 tested here, so they do not
        // block each other.
        if (std::abs(otherAcross - across) >= halfAcross + otherHalfAcross - kOverlapSlack) continue;
        const float gap = halfAlong + otherHalfAlong - kOverlapSlack;
        // The side is judged by the centres at the start of the move, so a long drag cannot carry
        // a wood across an obstacle.
        if (otherAt >= at)
            high = std::min(high, otherAt - gap);
        else
            low = std::max(low, otherAt + gap);
    }
    // A wood already past a limit may still move away from it, never further in.
    const float target = std::clamp(at + offset, std::min(low, at), std::max(high, at));
    return target - at;
}

float roundHalfEven(float value) {
    return std::nearbyint(value);  // the default rounding mode rounds halves to even
}

float snapAlong(const WoodBox& wood, float along) {
    if (wood.axis == Axis::Heng) {
        const float k = roundHalfEven((along + wood.half.x) / kWoodWidth);
        return k * kWoodWidth - wood.half.x + kRestInset;
    }
    // Here the top edge is rounded: for length 2, -300 gives -1.22, so line -1 and a centre of
    // -275, which is row 1.
    const float k = roundHalfEven((along + wood.half.y) / kWoodWidth);
    return k * kWoodWidth - wood.half.y - kRestInset;
}

bool countsAsStep(eng::Vec2 recorded, eng::Vec2 release) {
    return std::abs(recorded.x - release.x) > kStepDistance ||
           std::abs(recorded.y - release.y) > kStepDistance;
}

bool heroWins(const WoodBox& hero) {
    // The centre must pass 560. A hero of length 2 rests at 545 in column 3 and at 680 in column
    // 4, so only the latter wins.
    return hero.centre.x + kWoodWidth > kWinX;
}

std::optional<size_t> heroOf(const std::vector<WoodBox>& woods) {
    for (size_t k = 0; k < woods.size(); ++k)
        if (woods[k].active && woods[k].hero) return k;
    return std::nullopt;
}

std::vector<size_t> woodsOnRoad(const std::vector<WoodBox>& woods) {
    std::vector<size_t> road;
    const auto hero = heroOf(woods);
    if (!hero) return road;
    const float heroX = woods[*hero].centre.x;
    for (size_t k = 0; k < woods.size(); ++k) {
        const WoodBox& wood = woods[k];
        if (!wood.active || wood.axis != Axis::Su || wood.centre.x <= heroX) continue;
        // The band runs from -486 to -189. At rest, it takes in exactly the woods of length 2 or 3
        // that cover row 2: length 3 gives -207.5, -342.5 or -477.5 there, and length 2 gives -275
        // or -410.
        if (wood.centre.y > -3.6f * kWoodWidth && wood.centre.y < -1.4f * kWoodWidth) road.push_back(k);
    }
    return road;
}

std::optional<size_t> hintTarget(const std::vector<WoodBox>& woods) {
    std::optional<size_t> best;
    for (size_t k : woodsOnRoad(woods)) {
        // Truncation makes differences below one unit count as zero, so the earlier wood keeps its
        // place.
        if (!best || std::trunc(woods[k].recorded.x - woods[*best].recorded.x) < 0) best = k;
    }
    return best;
}

kit::UsePaid payForHint(bool tutorial, int ownHints, const kit::Wallet& wallet, int price) {
    return kit::payForUse(wallet, "the hint", ownHints, price, tutorial);
}

}  // namespace savewood
