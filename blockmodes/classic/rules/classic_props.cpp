/*
 * Decides what using a prop costs and what it does to the board, leaving the caller's stage, bombs
 * and prop counts unchanged. The charge functions go through the wallet at once, so they belong at
 * the moment of use, whereas mayTurnRotateOn only compares amounts.
 */
#include "blockmodes/classic/rules/classic_props.h"

#include <algorithm>
#include <numeric>

#include "hub/rules/block_check.h"

namespace classic {

bool mayTurnRotateOn(int ownedRotateProps, int coins, bool inTutorial, int price) {
    return ownedRotateProps > 0 || inTutorial || coins >= price;
}

RotationCharge chargeRotation(int ownedRotateProps, const kit::Wallet& wallet, int price) {
    switch (kit::payForUse(wallet, "a turned piece", ownedRotateProps, price)) {
        case kit::UsePaid::Owned:
            return {.useProp = true, .coinsPaid = 0, .refused = false};
        case kit::UsePaid::Coins:
            return {.useProp = false, .coinsPaid = price, .refused = false};
        // Nothing is used or paid, yet refused stays false, so the piece may land.
        case kit::UsePaid::Free:
            return {};
        case kit::UsePaid::Refused:
            break;
    }
    return {.useProp = false, .coinsPaid = 0, .refused = true};
}

kit::UsePaid chargePliers(int ownedPliers, bool inTutorial, const kit::Wallet& wallet, int price) {
    return kit::payForUse(wallet, "the pliers", ownedPliers, price, inTutorial);
}

// Strictly more than the cool-down: with 8 seconds, a use at 100 still blocks 108 and allows 109.
bool magnetCooledDown(int64_t nowSeconds, int64_t lastUseSeconds, int coolSeconds) {
    return nowSeconds - lastUseSeconds > coolSeconds;
}

// Cells are written to a fresh board at their row plus their fall, so no write disturbs a cell
// still to be read. A block on row 6 with a fall of 2 lands on row 8.
GravityPass gravityPass(const BlockStage& stage) {
    const BlockStage fall = Q5_BLOCK_Check::getMoveObj(stage);
    GravityPass pass{BlockStage(stage.rows(), stage.cols()), {}};
    for (int n = stage.rows() - 1; n >= 0; --n) {
        for (int m = 0; m < stage.cols(); ++m) {
            const int rows = fall.at(n, m);
            const int code = stage.at(n, m);
            const bool falls = code == BlockCode::Block || code == BlockCode::Star || code == BlockCode::Bomb;
            if (rows > 0 && falls) pass.moves.push_back({{n, m}, rows});
            pass.after.at(n + rows, m) = code;
        }
    }
    return pass;
}

// Steps 5, 3, 3 keep the order 0, 1, 2, and reading from the back takes index 2, so a tie goes to
// the last bomb in board order.
std::optional<size_t> choosePliersBomb(const std::vector<BombState>& bombs) {
    std::vector<size_t> order(bombs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return bombs[a].steps > bombs[b].steps; });
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (bombs[*it].valid && bombs[*it].active) return *it;
    return std::nullopt;
}

}  // namespace classic
