/*
 * Exercises coin purchases and shop parsing against stored preferences. A fixture empties the coin
 * balance before each test; a test then sets the balance it needs, commits a row built by a
 * helper, and reads balance, spend counter and goods back from storage. The parsing test feeds
 * JSON text through the parser and counts the fixture's warnings.
 */
#include "numbermerge/frontend/shop_rules.h"

#include <gtest/gtest.h>

#include "framework/coin_data.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace merge_front;

ShopRowConfig coinRow(float price, Grant bundle) {
    ShopRowConfig r;
    r.btnKind = kCoinButton;
    r.price = price;
    r.priceText = std::to_string(static_cast<int>(price));
    r.bundle = bundle;
    return r;
}

class ShopRules : public FrameworkTest {
  protected:
    // The base set-up has to run first, because the coin reset writes into the storage it
    // prepares.
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_CoinData::coin(0);
    }
};

TEST_F(ShopRules, ExactBalanceBuysAndEverythingIsStoredTogether) {
    VoskarSDK_CoinData::coin(300);
    // A spend counter that starts at 40 shows that the price is added to it rather than written
    // over it: 40 + 300 = 340.
    writeInt(kCostCoinKey, 40);
    ASSERT_TRUE(commitCoinPurchase(coinRow(300, {0, 5, 0})));
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 0);
    EXPECT_EQ(readInt(kCostCoinKey), 340);
    EXPECT_EQ(readInt(kHammerKey), 5);
    EXPECT_EQ(eng::preferences().getString("Key_Gold"), "0");
}

TEST_F(ShopRules, ShortBalanceChangesNothing) {
    // One coin short of the price, the purchase returns false and leaves balance, goods and spend
    // counter alone.
    VoskarSDK_CoinData::coin(299);
    EXPECT_FALSE(commitCoinPurchase(coinRow(300, {0, 0, 2})));
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 299);
    EXPECT_EQ(readInt(kSwapKey), 0);
    EXPECT_EQ(readInt(kCostCoinKey), 0);
}

TEST_F(ShopRules, AmountsShowInBundleOrder) {
    EXPECT_EQ(shownAmounts({1000, 0, 5}), (std::vector<int>{1000, 5}));
    EXPECT_EQ(amountText(5), "x5");
    EXPECT_EQ(amountText(9), "x9");
    // The "x" prefix ends between 9 and 10, and a zero amount in the bundle is skipped rather than
    // shown.
    EXPECT_EQ(amountText(10), "10");
    EXPECT_EQ(amountText(1000), "1000");
}

TEST_F(ShopRules, ConfigurationRowsAndBrokenRows) {
    // Numbers may arrive as digit strings, such as the price "450". In the second tab the price
    // "lots" and button kind 5 each drop their own row and log one warning, so one of three rows
    // is left.
    auto tabs = parseShopConfig(R"([[{"id":"1","awardKind":1,"awardKindInfo":{"coinNum":500,"chuiziNum":0,
        "changeNum":0},"btnKind":0,"bgKuangKind":"0","bgKuang":{"height":150,"color":"#FFE9A8"},"tipKind":"1",
        "tip":{"lable":"hot","color":"#FF5A5F"}}],
        [{"id":1,"awardKind":3,"awardKindInfo":{"coinNum":0,"chuiziNum":3,"changeNum":0},"btnKind":2,
          "btnInfo":{"color":"#11C419","num":"450","isHot":true}},
         {"id":2,"awardKind":3,"awardKindInfo":{"changeNum":3},"btnKind":2,"btnInfo":{"num":"lots"}},
         {"id":3,"btnKind":5,"awardKindInfo":{}}]])",
                                "shopConfig");
    ASSERT_EQ(tabs.size(), 2u);
    ASSERT_EQ(tabs[0].size(), 1u);
    EXPECT_EQ(tabs[0][0].bgHeight, 150);
    EXPECT_EQ(tabs[0][0].tipKind, 1);
    EXPECT_EQ(tabs[0][0].bundle, (Grant{500, 0, 0}));
    ASSERT_EQ(tabs[1].size(), 1u) << "an unreadable price and an unknown button are left out";
    EXPECT_FLOAT_EQ(tabs[1][0].price, 450);
    EXPECT_TRUE(tabs[1][0].isHot);
    EXPECT_EQ(warnings_.size(), 2u);
    EXPECT_TRUE(parseShopConfig("not json", "shopConfig").empty());
}

}  // namespace
