/*
 * Computes a purchase's outcome without storing it; a price equal to the balance succeeds, leaving
 * 0.
 */
#include "framework/kit/rules/shop_purchase.h"

namespace kit {

CoinPurchase buyWithCoins(std::int64_t balance, std::int64_t price) {
    if (price < 0 || balance < price) return {false, balance};
    return {true, balance - price};
}

}  // namespace kit
