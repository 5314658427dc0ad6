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
//
// A price goes the other way through the same wallet: taken whole when the balance covers it, refused
// (nothing taken) when it does not, so a balance never goes below 0; a payout's charge is taken at most once.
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
// logs one line and pays its coins only). `takeCoins` takes a price of one coin or more off the balance and
// stores it (with whatever the game counts about spending), or refuses with false and takes nothing when the
// balance is short; empty for a game that sells nothing (every price is then refused with a log line).
struct Wallet {
    std::function<void(int coins)> addCoins;
    std::function<void(std::string_view kind, int count)> addItem;
    std::function<bool(int coins)> takeCoins;
};

// Takes `price` coins through `wallet` now: true when taken, or for a price of 0, which takes nothing; false,
// taking nothing, when the balance is short. A negative price (it would pay coins) or a wallet that cannot
// take coins is refused with a log line naming `what`.
bool spend(const Wallet& wallet, std::string_view what, int price);

// Where one use of a counted item (a prop, a hint) is paid from: nothing when it is free (a tutorial's),
// else one owned, else `price` coins taken through `wallet` now (see `spend`); refused, taking nothing, when
// none is owned and the price is refused. The owned one is left to the caller to take: each game keeps its
// own stock.
enum class UsePaid { Refused, Free, Owned, Coins };
UsePaid payForUse(const Wallet& wallet, std::string_view what, int owned, int price, bool free = false);

class Payout {
  public:
    explicit Payout(Wallet wallet);

    // Stores `grant` as `part` now (coins, then items, each of a positive amount); false, storing nothing,
    // when `part` was paid already or the grant pays nothing.
    bool pay(std::string_view part, const Grant& grant);
    // Takes `price` as `part` now (see `spend`): true when taken; false, taking nothing, when `part` was paid
    // or charged already or the price was refused. A part that was refused stays open for another try.
    bool charge(std::string_view part, int price);
    // Whether `part` was paid or charged.
    bool paid(std::string_view part) const;
    // Everything paid so far, and every coin charged.
    const Grant& total() const { return total_; }
    int charged() const { return charged_; }

  private:
    Wallet wallet_;
    std::set<std::string, std::less<>> parts_;
    Grant total_;
    int charged_ = 0;
};

}  // namespace kit
