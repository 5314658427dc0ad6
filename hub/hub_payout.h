#pragma once
// Paying coins the way every hub screen does: stored at once (so quitting mid-animation loses nothing),
// then the sound, the coin flight to a target and the "add_coin" toast.
#include <functional>
#include <string>

namespace eng {
class GameObject;
}

namespace hub_payout {
// Adds num coins now, flies coins from `from` to `to` (either may be missing: no flight) and shows the
// toast when the flight ends, then calls done.
void payCoins(int num, eng::GameObject* from, eng::GameObject* to, std::function<void()> done = {});
// The same flight and toast for coins already stored (nothing is added).
void flyPaidCoins(int num, eng::GameObject* from, eng::GameObject* to, std::function<void()> done = {});
// The "add_coin" text with the amount.
std::string addCoinText(int num);
}  // namespace hub_payout
