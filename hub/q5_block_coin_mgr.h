#pragma once
// The block family's access to the shared coin balance "Key_Gold": integer text in the raw preferences,
// read afresh on every call, 500 when the key is empty, spends allowed down to 0, "updateCoin" raised
// after every change and spent coins counted toward the day task "cost_coin_800".
class Q5_BLOCK_CoinMgr {
  public:
    static constexpr const char* kUpdateCoinEvent = "updateCoin";
    static constexpr int kStartingCoins = 500;
    static int getVal();
    static int add(int n);
};
