#pragma once
// One reward of one screen (a won level's coins, a claimed task, a day's sign-in, a bought bundle), paid the
// same way by every game: each part (the award itself, a video's extra) is stored the moment it is paid, so
// the dialog or the coin flight that follows only shows what is already kept, and each part is paid at most
// once however often its button is pressed. The game's wallet keeps its own stores and stored formats.
//
//   kit::Payout payout(wallet);
//   payout.pay("award", {.coins = 40});   // stored here
//   payout.pay("award", {.coins = 40});   // false: paid already
//   payout.pay("video", {.coins = 40});   // the doubled part
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kit {

// Coins and counted items by kind ("hammer", a prop's name).
struct Grant {
    int coins = 0;
    std::map<std::string, int, std::less<>> items;

    // True when it pays nothing (no coins, no item of a positive count).
    bool empty() const;
    Grant& operator+=(const Grant& other);
    bool operator==(const Grant&) const = default;
};

// Where a game keeps what grants pay. `addItem` may be empty for a game that has no items (an item grant then
// logs one line and pays its coins only).
struct Wallet {
    std::function<void(int coins)> addCoins;
    std::function<void(std::string_view kind, int count)> addItem;
};

class Payout {
  public:
    explicit Payout(Wallet wallet);

    // Stores `grant` as `part` now (coins, then items, each of a positive amount); false, storing nothing,
    // when `part` was paid already or the grant pays nothing.
    bool pay(std::string_view part, const Grant& grant);
    bool paid(std::string_view part) const;
    // Everything paid so far.
    const Grant& total() const { return total_; }

  private:
    Wallet wallet_;
    std::set<std::string, std::less<>> parts_;
    Grant total_;
};

}  // namespace kit
