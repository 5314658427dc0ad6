#pragma once
// What a won level pays: the level's base gold and the star gold of each star earned, in whole coins,
// once, times the button's multiplier (a watched video pays five times, every other way once).
#include <optional>

#include "framework/kit/rules/grant.h"
#include "tilematch/rules/level_tables.h"

namespace zapi {

inline constexpr int kWinMultiplier = 1;
inline constexpr int kVideoWinMultiplier = 5;

// BaseGold + StarGold[0] + ... + StarGold[stars - 1]; stars are taken within 0..3, a star without an entry in
// StarGold adds nothing and negative amounts count as 0.
float winGold(const ZaPi_LevelInfoOne& level, int stars);

// multiplier * (gold cut to a whole number), saturating; never negative.
int goldPaid(float gold, int multiplier);

// The win panel's payment through the game kit: the first paying press stores the coins in `wallet` at
// once, before any flight shows them; every later one (another button, a video that finishes late) gets
// nothing.
class WinPayout {
  public:
    explicit WinPayout(float gold = 0, kit::Wallet wallet = {}) : gold_(gold), payout_(std::move(wallet)) {}
    float gold() const { return gold_; }
    bool paid() const { return paid_; }
    // The coins stored now (0 for a win that pays nothing), or nothing when already paid.
    std::optional<int> pay(int multiplier);

  private:
    float gold_;
    kit::Payout payout_;
    bool paid_ = false;
};

}  // namespace zapi
