#pragma once
// The classic mode's props as rules: rotate mode and its charge, the magnet (one gravity pass and its
// cool-down) and the pliers' choice of bomb.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/kit/rules/grant.h"
#include "hub/rules/block_stage.h"

namespace classic {

inline constexpr int kRotatePrice = 150;
inline constexpr int kPliersPrice = 150;
inline constexpr int kMagnetCoolSeconds = 8;

// Turning rotate mode on needs an owned rotate prop or the price in coins (the tutorial turns it on free).
bool mayTurnRotateOn(int ownedRotateProps, int coins, bool inTutorial, int price = kRotatePrice);

// What landing a rotated piece costs: an owned prop first (left to the caller to take), else the price in
// coins, taken through `wallet` now. Refused, taking nothing, when no prop is owned and the wallet refuses
// the price (a short balance, a bad price): the piece then does not land turned. Rotate mode stays on
// afterwards while `mayTurnRotateOn` says so.
struct RotationCharge {
    bool useProp = false;
    int coinsPaid = 0;
    bool refused = false;
};
RotationCharge chargeRotation(int ownedRotateProps, const kit::Wallet& wallet, int price = kRotatePrice);

// One use of the pliers: free in the tutorial, else an owned one (left to the caller to take), else the price
// in coins through `wallet` now; refused, taking nothing, when neither pays.
kit::UsePaid chargePliers(int ownedPliers, bool inTutorial, const kit::Wallet& wallet,
                          int price = kPliersPrice);

// The magnet may be used again once more than the cool-down has passed since its last use.
bool magnetCooledDown(int64_t nowSeconds, int64_t lastUseSeconds, int coolSeconds = kMagnetCoolSeconds);

// One gravity pass: every filled cell falls by the non-filled cells below it in its column.
struct GravityMove {
    BlockCell from;
    int rows = 0;
};
struct GravityPass {
    BlockStage after;
    std::vector<GravityMove> moves;  // cells holding a block, star or bomb that fall, bottom row first
    bool anyFell() const { return !moves.empty(); }
};
GravityPass gravityPass(const BlockStage& stage);

// A bomb as the pliers and the count-down see it, in board (child) order.
struct BombState {
    int steps = 10;
    bool valid = true;   // false once the pliers started removing it
    bool active = true;  // shown on the board
};

// The bomb the pliers take: the valid, active bomb with the fewest steps left (the bombs ordered by steps,
// most first, keeping board order among equals, and the last usable one taken). Nothing when none is usable.
std::optional<size_t> choosePliersBomb(const std::vector<BombState>& bombs);

}  // namespace classic
