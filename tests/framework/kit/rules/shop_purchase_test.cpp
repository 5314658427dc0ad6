/*
 * Checks that buying with coins either deducts the whole price or leaves the balance untouched.
 */
#include "framework/kit/rules/shop_purchase.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopPurchase, TakesThePriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        std::int64_t balance, price;
        bool paid;
        std::int64_t after;
    };
    // An exact balance pays and leaves 0, and a price of 0 succeeds; a negative price is refused,
    // since subtracting -50 would raise 100 to 150.
    for (const Case& c : {Case{500, 150, true, 350}, Case{150, 150, true, 0}, Case{149, 150, false, 149},
                          Case{0, 0, true, 0}, Case{100, -50, false, 100}}) {
        const kit::CoinPurchase purchase = kit::buyWithCoins(c.balance, c.price);
        EXPECT_EQ(purchase.paid, c.paid) << c.balance << " for " << c.price;
        EXPECT_EQ(purchase.balanceAfter, c.after) << c.balance << " for " << c.price;
    }
}

}  // namespace
