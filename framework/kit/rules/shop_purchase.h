#pragma once
// A shop row bought with coins: the price comes off the balance only when the balance covers it, and the
// caller pays the row's bundle in the same store commit. A negative price is refused (it would pay coins).
#include <cstdint>

namespace kit {

struct CoinPurchase {
    bool paid = false;
    std::int64_t balanceAfter = 0;
};

CoinPurchase buyWithCoins(std::int64_t balance, std::int64_t price);

}  // namespace kit
