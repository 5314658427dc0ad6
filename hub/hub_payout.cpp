#include "hub/hub_payout.h"

#include <string>

#include "engine/core/game_object.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_coin_mgr.h"

namespace hub_payout {

std::string addCoinText(int num) {
    std::string text = Q5_BLOCK_i18nMgr::getString("add_coin", I18nParams{std::to_string(num), std::nullopt});
    return text.empty() ? std::string("+").append(std::to_string(num)) : text;
}

void payCoins(int num, eng::GameObject* from, eng::GameObject* to, std::function<void()> done) {
    if (num <= 0) {
        if (done) done();
        return;
    }
    Q5_BLOCK_CoinMgr::add(num);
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
        finish();
    }
}

}  // namespace hub_payout
