/*
 * Carries the front end's reads and writes to the shared storage and coin balance. The four small
 * accessors are the route to stored numbers and flags, and addInt builds on them for stocks and
 * counters. wallet() wraps balance and stocks as three callbacks, through which both spendCoins
 * and storeGrant pass, so paying and granting follow the same rules.
 */
#include "numbermerge/frontend/front_store.h"

#include <limits>

#include "engine/core/log.h"
#include "framework/coin_data.h"
#include "framework/kit/rules/grant.h"
#include "framework/kit/rules/whole_date.h"
#include "framework/storage_mgr.h"

namespace merge_front {

int dateStamp(const eng::LocalDateTime& date) {
    return kit::dateStamp({date.year, date.month, date.day});
}

int todayStamp() {
    return dateStamp(eng::localNow());
}

int readInt(std::string_view key, int fallback) {
    return VoskarSDK_StorageMgr::GetInstance().GetInt(key, fallback, false);
}

void writeInt(std::string_view key, int value) {
    VoskarSDK_StorageMgr::GetInstance().SetInt(key, value, false);
}

bool readBool(std::string_view key, bool fallback) {
    return VoskarSDK_StorageMgr::GetInstance().GetBool(key, fallback, false);
}

void writeBool(std::string_view key, bool value) {
    VoskarSDK_StorageMgr::GetInstance().SetBool(key, value, false);
}

void addInt(std::string_view key, int amount) {
    // The sum is made in 64 bits so that it can be clamped: 2147483647 plus 5 is stored as
    // 2147483647 instead of wrapping to a negative stock.
    long long sum = static_cast<long long>(readInt(key)) + amount;
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    writeInt(key, static_cast<int>(sum));
}

kit::Wallet wallet() {
    return {[](int coins) { VoskarSDK_CoinData::AddCoin(coins); },
            [](std::string_view kind, int count) {
                // A new kind of prop needs a branch here; an unknown one is logged and dropped.
                if (kind == "hammer")
                    addInt(kHammerKey, count);
                else if (kind == "swap")
                    addInt(kSwapKey, count);
                else
                    eng::logWarn("number merge: no stock for ", count, " ", kind);
            },
            [](int coins) {
                // The balance refuses a price it does not cover; what is taken counts as spent.
                if (!VoskarSDK_CoinData::AddCoin(-coins)) return false;
                // Reached only after the balance has accepted the price, so refused purchases
                // never count as spent.
                addInt(kCostCoinKey, coins);
                return true;
            }};
}

bool spendCoins(std::string_view what, int price) {
    return kit::spend(wallet(), what, price);
}

void storeGrant(const Grant& grant) {
    kit::Payout(wallet()).pay(
        "grant",
        kit::Grant{.coins = grant.coins, .items = {{"hammer", grant.hammers}, {"swap", grant.swaps}}});
}

}  // namespace merge_front
