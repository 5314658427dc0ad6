/*
 * Moves coins and items through the callbacks of a game's wallet. A payout remembers the names of
 * settled parts in one set shared by paying and charging, so a name used for one is closed to the
 * other.
 */
#include "framework/kit/rules/grant.h"

#include <algorithm>

#include "engine/core/log.h"

namespace kit {

bool Grant::empty() const {
    return coins <= 0 &&
           std::none_of(items.begin(), items.end(), [](const auto& item) { return item.second > 0; });
}

// Negative amounts are skipped, so adding a grant never lowers a total.
Grant& Grant::operator+=(const Grant& other) {
    coins += std::max(0, other.coins);
    for (const auto& [kind, count] : other.items)
        if (count > 0) items[kind] += count;
    return *this;
}

bool spend(const Wallet& wallet, std::string_view what, int price) {
    if (price < 0) {
        eng::logWarn("price of ", what, " is ", price, " coins; refused");
        return false;
    }
    // Tested before the wallet's callback, so a free item succeeds even in a game that takes no
    // coins.
    if (price == 0) return true;
    if (!wallet.takeCoins) {
        eng::logWarn("price of ", what, ": this game takes no coins; refused");
        return false;
    }
    return wallet.takeCoins(price);
}

// The cheapest source wins: a free use with 3 owned leaves the stock alone, and coins are tried
// only when none is owned.
UsePaid payForUse(const Wallet& wallet, std::string_view what, int owned, int price, bool free) {
    if (free) return UsePaid::Free;
    if (owned > 0) return UsePaid::Owned;
    return spend(wallet, what, price) ? UsePaid::Coins : UsePaid::Refused;
}

Payout::Payout(Wallet wallet) : wallet_(std::move(wallet)) {}

bool Payout::pay(std::string_view part, const Grant& grant) {
    if (grant.empty() || parts_.contains(part)) return false;
    // Recorded before the wallet is called, so a callback that pays the same part again is turned
    // away.
    parts_.emplace(part);
    if (grant.coins > 0 && wallet_.addCoins) wallet_.addCoins(grant.coins);
    for (const auto& [kind, count] : grant.items) {
        if (count <= 0) continue;
        if (wallet_.addItem)
            wallet_.addItem(kind, count);
        else
            eng::logWarn("grant ", part, ": no place for ", count, " ", kind, "; only its coins are paid");
    }
    total_ += grant;
    return true;
}

bool Payout::charge(std::string_view part, int price) {
    // The name is checked first, so a settled part never reaches the wallet; it is recorded only
    // after the price is accepted.
    if (parts_.contains(part) || !spend(wallet_, part, price)) return false;
    parts_.emplace(part);
    charged_ += price;
    return true;
}

bool Payout::paid(std::string_view part) const {
    return parts_.contains(part);
}

}  // namespace kit
