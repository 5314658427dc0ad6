#pragma once
// Paying coins the way every hub screen does: stored at once (so quitting mid-animation loses nothing),
// then the sound, the coin flight to a target and the "add_coin" toast. The hub and the block modes pay
// through the kit's grant (framework/kit/rules/grant.h) into the hub's wallet: coins to the hub's balance,
// items to the prop stocks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kit/rules/grant.h"

struct taskAwardItem;
struct starGoalItemAward;

namespace eng {
class GameObject;
}

namespace hub_payout {
// The hub's balance and prop stocks, in their stored formats; a price comes off the balance only when it
// covers it (and counts toward the day's coins-spent task).
kit::Wallet wallet();
// A task's, a store row's or a gift's awards as one grant ("coin" rows are coins, the others props).
kit::Grant grantOf(const std::vector<taskAwardItem>& awards);
kit::Grant grantOf(const std::vector<starGoalItemAward>& awards);
// Coins alone.
kit::Grant coins(int num);
// Stores `grant` at once, as a part that is never paid again (a one-off payout of its own).
void store(const kit::Grant& grant);
// Takes `price` coins from the hub's balance now (0 is free); false, taking nothing, when it is short.
bool spend(std::string_view what, int price);

// Adds num coins now, flies coins from `from` to `to` (either may be missing: no flight) and shows the
// toast when the flight ends, then calls done.
void payCoins(int num, eng::GameObject* from, eng::GameObject* to, std::function<void()> done = {});
// The same flight and toast for coins already stored (nothing is added).
void flyPaidCoins(int num, eng::GameObject* from, eng::GameObject* to, std::function<void()> done = {});
// The "add_coin" text with the amount.
std::string addCoinText(int num);
}  // namespace hub_payout
