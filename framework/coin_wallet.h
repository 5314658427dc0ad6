#pragma once
// The shared coin balance ("Key_Gold", VoskarSDK_CoinData) as the game kit's wallet: a grant's coins are
// added and stored at once, a price is taken only when the balance covers it. It holds no items; a game with
// props sets its own `addItem` on a copy.
#include "framework/kit/rules/grant.h"

namespace framework_coins {

kit::Wallet sharedWallet();

}  // namespace framework_coins
