/*
 * Keeps the balance in one process-wide integer and mirrors it to storage as text. OnInit parses
 * the stored text into it, the setter clamps and stores, and AddCoin goes through AddWhole, the
 * only path here that raises ON_COIN_CHANGE.
 */
#include "framework/coin_data.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "framework/text_number.h"

namespace {
std::int64_t g_coin = 0;

// Converting a double outside the integer's range is undefined behaviour, so both ends are cut off
// before the cast.
std::int64_t clampToInt64(double value) {
    // 2^63 is exact in a double; anything at or above it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}
}  // namespace

std::int64_t VoskarSDK_CoinData::coin() {
    return g_coin;
}

void VoskarSDK_CoinData::coin(std::int64_t value) {
    g_coin = value < 0 ? 0 : value;
    VoskarSDK_StorageMgr::GetInstance().SetString(VoskarSDK_GlobalValue::Key_Gold, CoinText(g_coin), false);
}

std::string VoskarSDK_CoinData::CoinText(std::int64_t value) {
    return std::to_string(value);
}

bool VoskarSDK_CoinData::ParseCoinText(const std::string& text, std::int64_t& out) {
    // Integers are tried first because a double is exact for whole numbers only up to 2^53.
    // Decimals are floored: "12.7" gives 12. On failure out is untouched.
    if (auto whole = framework_text::parseInteger(text)) {
        out = *whole;
        return true;
    }
    if (auto decimal = framework_text::parseDecimal(text)) {
        out = clampToInt64(std::floor(*decimal));
        return true;
    }
    return false;
}

std::int64_t VoskarSDK_CoinData::WholeOf(double amount) {
    if (!std::isfinite(amount)) return 0;
    return clampToInt64(std::trunc(amount));
}

void VoskarSDK_CoinData::OnInit() {
    std::string text =
        VoskarSDK_StorageMgr::GetInstance().GetString(VoskarSDK_GlobalValue::Key_Gold, CoinInitVal, false);
    std::int64_t value = 0;
    if (!ParseCoinText(text, value)) {
        eng::logWarn("coins: \"Key_Gold\" holds \"", text, "\", not a number; the balance stays ", g_coin);
        return;
    }
    // Writes the parsed value back in whole digits, so a stored "12.7" becomes "12" and a negative
    // one "0".
    coin(value);
}

bool VoskarSDK_CoinData::AddWhole(std::int64_t amount) {
    // The minimum is tested first because negating it overflows. With a balance of 50, an amount
    // of -80 is refused as 50 < 80.
    if (amount < 0 && (amount == std::numeric_limits<std::int64_t>::min() || g_coin < -amount)) return false;
    // Saturate instead of wrapping: a huge grant must not turn the balance negative.
    std::int64_t next = amount > 0 && g_coin > std::numeric_limits<std::int64_t>::max() - amount
                            ? std::numeric_limits<std::int64_t>::max()
                            : g_coin + amount;
    coin(next);
    VoskarSDK_StorageMgr::GetInstance().SetString(VoskarSDK_GlobalValue::Key_Gold, CoinText(g_coin), false);
    // Raised after the update, so listeners, which run before this returns, read the new balance.
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ON_COIN_CHANGE);
    return true;
}
