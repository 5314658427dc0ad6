#pragma once
// The shop's rows as data and the purchase: a coin row costs its price from the shared balance, a video row
// is free after a video; either way the bundle is paid in the same store commit as the price.
#include <string>
#include <string_view>
#include <vector>

#include "numbermerge/frontend/front_store.h"

namespace merge_front {

inline constexpr const char* kShopConfigPath = "Q5_3_2048_ComRes/config/shopConfig";

inline constexpr int kVideoButton = 0;
inline constexpr int kCoinButton = 2;

struct ShopRowConfig {
    int id = 0;
    int awardKind = 1;
    Grant bundle;
    int btnKind = kVideoButton;
    std::string btnColor;
    std::string priceText = "0";
    float price = 0;
    bool isHot = false;
    int bgKuangKind = 1;
    int bgHeight = 0;
    std::string bgColor;
    int tipKind = 0;
    std::string tipLable;
    std::string tipColor;
};

std::vector<std::vector<ShopRowConfig>> parseShopConfig(std::string_view text, std::string_view source);
std::vector<std::vector<ShopRowConfig>> loadShopConfig();

// The amounts a row shows, in bundle order (coins, hammers, swaps), those above 0; and how one is written:
// "x5" up to 9, "1000" from 10.
std::vector<int> shownAmounts(const Grant& bundle);
std::string amountText(int amount);

// A coin row: when the price is at most the balance, takes it, counts it as coins spent and pays the
// bundle, all in this frame's commit; false (nothing changed) when the balance is short.
bool commitCoinPurchase(const ShopRowConfig& row);
// A video row after its video: pays the bundle.
void commitVideoGrant(const ShopRowConfig& row);

}  // namespace merge_front
