#pragma once
// First-run defaults of the number-merge board and its access to the shared coin balance.
class Q5_3_2048_3_Data {
  public:
    // Only while "Q5_3_2048_3_FirstSign" is still set: clears it and writes the first-run values.
    static void initData();
    // The shared balance, truncated toward zero.
    static int getCoin();
    // A negative amount first counts toward the coins-spent task; the balance never goes below 0.
    static void addCoin(int amount);
};
