/*
 * Turns stored preference text into a coin count and writes changes back as integer text. getVal
 * accepts whole or decimal text and yields 0 when the text is not a number; add builds on it, so
 * the stored text is the one source of the balance.
 */
#include "hub/q5_block_coin_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "framework/event_center.h"
#include "framework/text_number.h"
#include "hub/hub_prefs.h"
#include "hub/q5_block_global.h"

int Q5_BLOCK_CoinMgr::getVal() {
    std::string text = hub_prefs::getString(Q5_BLOCK_Global::localKey::COIN);
    if (text.empty()) {
        hub_prefs::setString(Q5_BLOCK_Global::localKey::COIN, std::to_string(kStartingCoins));
        return kStartingCoins;
    }
    if (auto whole = framework_text::parseInt32(text)) return std::max(0, *whole);
    // The shared balance of the other games may have written a decimal; its whole part counts.
    if (auto decimal = framework_text::parseDecimal(text)) {
        // The clamp comes before the cast so the double fits an int: "12.9" gives 12 and "-3.5"
        // gives 0.
        double floored = std::floor(std::clamp(*decimal, 0.0, double(std::numeric_limits<int>::max())));
        return static_cast<int>(floored);
    }
    eng::logWarn("coin balance \"", text, "\" is not a number; counting 0");
    return 0;
}

int Q5_BLOCK_CoinMgr::add(int n) {
    long long next = static_cast<long long>(getVal()) + n;
    int balance = static_cast<int>(std::clamp<long long>(next, 0, std::numeric_limits<int>::max()));
    if (n < 0) Q5_BLOCK_Global::addTaskNum("day", "cost_coin_800", -n);
    hub_prefs::setString(Q5_BLOCK_Global::localKey::COIN, std::to_string(balance));
    // Raised after the store, so a listener that calls getVal reads the new balance.
    VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(kUpdateCoinEvent, true);
    return balance;
}
