#pragma once
// The coin balance shared by the games, kept in memory and stored unprefixed under "Key_Gold" as whole coins
// in decimal digits. The block games read and write the same key as integer text through their own access.
// Reading accepts integer or decimal text (a decimal is floored, so old fractional balances still load).
#include <concepts>
#include <cstdint>
#include <string>

class VoskarSDK_CoinData {
  public:
    static constexpr const char* ON_COIN_CHANGE = "ON_COIN_CHANGE";
    // Starting balance text, written when "Key_Gold" is missing.
    static inline std::string CoinInitVal = "0";

    static std::int64_t coin();
    // Sets the balance (a negative value becomes 0) and stores it; raises no event.
    static void coin(std::int64_t value);

    // Reloads from "Key_Gold" (storing the starting text when missing). Text that is not a number logs and
    // leaves the balance in memory as it was.
    static void OnInit();

    // Adds or spends. A spend larger than the balance is refused with false and changes nothing; otherwise
    // the balance is stored and "ON_COIN_CHANGE" raised. delayTime is accepted and has no effect.
    template <std::integral N>
    static bool AddCoin(N addCoin, float delayTime = 0) {
        (void)delayTime;
        return AddWhole(static_cast<std::int64_t>(addCoin));
    }
    // A fractional amount counts its whole part (cut toward zero: never more spent or granted than asked).
    template <std::floating_point N>
    static bool AddCoin(N addCoin, float delayTime = 0) {
        (void)delayTime;
        return AddWhole(WholeOf(static_cast<double>(addCoin)));
    }

    static bool CheckCoinEnough(double need) { return need <= static_cast<double>(coin()); }

    // The stored form: the balance's decimal digits; and the balance read from stored text (none when the
    // text is not a number).
    static std::string CoinText(std::int64_t value);
    static bool ParseCoinText(const std::string& text, std::int64_t& out);

  private:
    static bool AddWhole(std::int64_t amount);
    static std::int64_t WholeOf(double amount);
};
