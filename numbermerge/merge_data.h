#pragma once
// First-run defaults of the number-merge board and its access to the shared coin balance. Coins come and go
// through the game kit: the pieces' coins are a grant, every price a spend through the number merge's wallet
// (refused when the balance is short, counted toward the coins-spent task when taken).
class Q5_3_2048_3_Data {
  public:
    // Only while "Q5_3_2048_3_FirstSign" is still set: clears it and writes the first-run values.
    static void initData();
    // The shared balance, truncated toward zero.
    static int getCoin();
    // The coins of `pieces` coin pieces taken off the board (5 each), stored now, before any flight shows
    // them.
    static void payPieceCoins(int pieces);
    // Takes `price` coins now; false, taking nothing, when the balance is short.
    static bool spendCoins(const char* what, int price);
};
