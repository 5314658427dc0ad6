/*
 * Joins the hub's coin balance and prop stocks to the kit's grant and spend rules. Award lists
 * become a Grant, store pays it through a Payout over wallet(), and payCoins stores first and then
 * leaves the sound, flight and toast to flyPaidCoins. The wallet is built anew for each call and
 * holds no amounts itself; its functions work on the coin manager and the prop stocks.
 */
#include "hub/hub_payout.h"

#include <string>

#include "engine/core/game_object.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_records.h"

namespace hub_payout {

kit::Wallet wallet() {
    return {[](int coins) { Q5_BLOCK_CoinMgr::add(coins); },
            [](std::string_view kind, int count) { Q5_BLOCK_Global::getPropNumByKey(kind, count); },
            [](int coins) {
                // The block family's balance would stop at 0; a price it does not cover is refused instead.
                if (Q5_BLOCK_CoinMgr::getVal() < coins) return false;
                Q5_BLOCK_CoinMgr::add(-coins);
                return true;
            }};
}

kit::Grant grantOf(const std::vector<taskAwardItem>& awards) {
    kit::Grant grant;
    for (const auto& a : awards) {
        // Rows of one type add up: coin 50, coin 20 and one prop row of 3 give 70 coins and 3 of
        // that prop.
        if (a.type == "coin")
            grant.coins += a.value;
        else
            grant.items[a.type] += a.value;
    }
    return grant;
}

kit::Grant grantOf(const std::vector<starGoalItemAward>& awards) {
    kit::Grant grant;
    for (const auto& a : awards) {
        // Type 1 pays coins and type 2 the prop named by key; another type, or type 2 with an
        // empty key, adds nothing.
        if (a.type == 1) grant.coins += a.value;
        if (a.type == 2 && !a.key.empty()) grant.items[a.key] += a.value;
    }
    return grant;
}

kit::Grant coins(int num) {
    return kit::Grant{.coins = num, .items = {}};
}

void store(const kit::Grant& grant) {
    kit::Payout(wallet()).pay("grant", grant);
}

bool spend(std::string_view what, int price) {
    return kit::spend(wallet(), what, price);
}

std::string addCoinText(int num) {
    std::string text = Q5_BLOCK_i18nMgr::getString("add_coin", I18nParams{std::to_string(num), std::nullopt});
    // With no text for "add_coin" the toast still shows the amount, such as "+50".
    return text.empty() ? std::string("+").append(std::to_string(num)) : text;
}

void payCoins(int num, eng::GameObject* from, eng::GameObject* to, std::function<void()> done) {
    // Nothing to pay still calls done, so a caller that continues from it is not left waiting.
    if (num <= 0) {
        if (done) done();
        return;
    }
    store(coins(num));
    flyPaidCoins(num, from, to, std::move(done));
}

void flyPaidCoins(int num, eng::GameObject* from, eng::GameObject* to, std::function<void()> done) {
    if (num <= 0) {
        if (done) done();
        return;
    }
    hub_services::playEffect("coins_collect");
    auto finish = [num, done = std::move(done)] {
        hub_services::showToast(addCoinText(num));
        if (done) done();
    };
    if (from && to) {
        hub_services::flyCoins(*from, *to, finish);
    } else {
        // With either end missing, the toast and done run before this function returns instead of
        // after a flight.
        finish();
    }
}

}  // namespace hub_payout
