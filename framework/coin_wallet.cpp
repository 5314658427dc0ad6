/*
 * Adapts the shared balance to the kit's wallet; a spend is AddCoin with the sign flipped.
 */
#include "framework/coin_wallet.h"

#include "framework/coin_data.h"

namespace framework_coins {

kit::Wallet sharedWallet() {
    return {[](int coins) { VoskarSDK_CoinData::AddCoin(coins, 0); },
            {},
            [](int coins) { return VoskarSDK_CoinData::AddCoin(-coins, 0); }};
}

}  // namespace framework_coins
