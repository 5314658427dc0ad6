/*
 * Turns the shop's JSON into checked rows and carries out their purchases. parseShopConfig hands
 * parseRow to the shared tab reader, and parseRow either fills a ShopRowConfig or logs why the row
 * is refused. Optional fields fall back to defaults, while the id, the button kind and a coin
 * row's price must be readable. The two commit functions rely on these checks: amounts are not
 * negative and the button kind is a known one.
 */
#include "numbermerge/frontend/shop_rules.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "numbermerge/frontend/front_config.h"

namespace merge_front {

namespace {

int intField(const nlohmann::json& object, const char* name, int fallback) {
    auto it = object.find(name);
    if (it == object.end()) return fallback;
    return integerOf(*it).value_or(fallback);
}

std::string textField(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? std::string() : textOf(*it);
}

// Gives the shared empty object when the field is missing or of another type, so callers can look
// up fields without a check. Otherwise the reference points into the caller's JSON and is valid
// only as long as that is.
const nlohmann::json& objectField(const nlohmann::json& object, const char* name) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = object.find(name);
    return (it != object.end() && it->is_object()) ? *it : empty;
}

// The price text read as a number; a text that is none gives nullopt.
std::optional<float> priceOf(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" passes, "12x" stops early and is refused. from_chars
    // also accepts "inf" and "nan", hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

std::optional<ShopRowConfig> parseRow(const nlohmann::json& row, std::string_view source) {
    ShopRowConfig parsed;
    auto id = row.contains("id") ? integerOf(row["id"]) : std::nullopt;
    auto btnKind = row.contains("btnKind") ? integerOf(row["btnKind"]) : std::nullopt;
    if (!id || !btnKind || !row.contains("awardKindInfo")) {
        eng::logWarn("shop configuration ", source, ": a row lacks id, btnKind or awardKindInfo; left out");
        return std::nullopt;
    }
    parsed.id = *id;
    parsed.btnKind = *btnKind;
    parsed.awardKind = intField(row, "awardKind", 1);
    const auto& bundle = objectField(row, "awardKindInfo");
    // Negative amounts become 0, so a bundle cannot take anything from the player. An
    // awardKindInfo that is no object gives 0 for all three.
    parsed.bundle = {std::max(0, intField(bundle, "coinNum", 0)),
                     std::max(0, intField(bundle, "chuiziNum", 0)),
                     std::max(0, intField(bundle, "changeNum", 0))};
    if (parsed.btnKind == kCoinButton) {
        const auto& info = objectField(row, "btnInfo");
        parsed.btnColor = textField(info, "color");
        parsed.priceText = textField(info, "num");
        // Only coin rows need a price; a missing or unreadable one drops the row, so it is not
        // offered for nothing.
        auto price = priceOf(parsed.priceText);
        if (!price) {
            eng::logWarn("shop configuration ", source, ": row ", parsed.id,
                         " has no readable price; left out");
            return std::nullopt;
        }
        parsed.price = *price;
        auto hot = info.find("isHot");
        // Only a JSON true counts; the type is tested first because get<bool> throws on a number
        // or a text.
        parsed.isHot = hot != info.end() && hot->is_boolean() && hot->get<bool>();
    } else if (parsed.btnKind != kVideoButton) {
        eng::logWarn("shop configuration ", source, ": row ", parsed.id,
                     " has an unknown button kind; left out");
        return std::nullopt;
    }
    parsed.bgKuangKind = intField(row, "bgKuangKind", 1);
    const auto& frame = objectField(row, "bgKuang");
    parsed.bgHeight = intField(frame, "height", 0);
    parsed.bgColor = textField(frame, "color");
    parsed.tipKind = intField(row, "tipKind", 0);
    const auto& tip = objectField(row, "tip");
    parsed.tipLable = textField(tip, "lable");
    parsed.tipColor = textField(tip, "color");
    return parsed;
}

}  // namespace

std::vector<std::vector<ShopRowConfig>> parseShopConfig(std::string_view text, std::string_view source) {
    return parseTabsOfRows(text, source, parseRow);
}

std::vector<std::vector<ShopRowConfig>> loadShopConfig() {
    auto text = loadConfigText(kShopConfigPath);
    if (!text) return {};
    return parseShopConfig(*text, kShopConfigPath);
}

// The result does not tell which item an amount belongs to: 1000 coins, no hammers and 5 swaps
// give {1000, 5}.
std::vector<int> shownAmounts(const Grant& bundle) {
    std::vector<int> shown;
    for (int amount : {bundle.coins, bundle.hammers, bundle.swaps})
        if (amount > 0) shown.push_back(amount);
    return shown;
}

std::string amountText(int amount) {
    return amount <= 9 ? std::string("x").append(std::to_string(amount)) : std::to_string(amount);
}

bool commitCoinPurchase(const ShopRowConfig& row) {
    if (row.btnKind != kCoinButton) return false;
    const auto price = static_cast<std::int64_t>(row.price);
    // Checked in 64 bits before the narrowing below: 3000000000 is above the int limit of
    // 2147483647 and is refused.
    if (price > std::numeric_limits<int>::max()) {
        eng::logWarn("number merge shop: row ", row.id, " costs ", price,
                     " coins, more than a balance holds");
        return false;
    }
    // Taken through the wallet (refused when short, counted as spent), then the bundle, in one commit.
    if (!spendCoins("the shop row " + std::to_string(row.id), static_cast<int>(price))) return false;
    // Reached only after the price was taken; a refused payment returns before the bundle is
    // stored.
    storeGrant(row.bundle);
    return true;
}

// Checks neither the row's kind nor the video, so the caller must call it once per finished video.
void commitVideoGrant(const ShopRowConfig& row) {
    storeGrant(row.bundle);
}

}  // namespace merge_front
