#pragma once
// What the front end's panels read and write in the store: the prop stocks and counters they share with the
// board game, the sign-in and task records, and the calendar date they compare. Every key is unprefixed.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sys/clock.h"
#include "framework/kit/rules/grant.h"
#include "numbermerge/merge_keys.h"

namespace merge_front {

inline constexpr const char* kHammerKey = merge_keys::HammerTool;
inline constexpr const char* kSwapKey = merge_keys::ChangeTool;
inline constexpr const char* kCostCoinKey = merge_keys::CostCoinNum;
inline constexpr const char* kDailyTimeKey = "Q5_3_2048_dailyTime";
inline constexpr const char* kDailyNumKey = "Q5_3_2048_dailyNum";
inline constexpr const char* kLoginTimeKey = "2048LoginTime";
inline constexpr const char* kLoginTaskKey = "Q5_3_2048_LogIn";
inline constexpr const char* kGameIndexKey = "GameIndex";
inline constexpr const char* kFirstSignKey = "Game_FirstSign";

// A calendar date as one number, year * 10000 + month * 100 + day (2026-12-29 is 20261229), so two days
// compare equal only when year, month and day all match. A stored day of the month alone (1 to 31) never
// equals a date.
int dateStamp(const eng::LocalDateTime& date);
int todayStamp();

// A grant of coins, hammers and swaps.
struct Grant {
    int coins = 0;
    int hammers = 0;
    int swaps = 0;
    bool operator==(const Grant&) const = default;
};

int readInt(std::string_view key, int fallback = 0);
void writeInt(std::string_view key, int value);
bool readBool(std::string_view key, bool fallback = false);
void writeBool(std::string_view key, bool value);
// Adds to a stock or counter, saturating instead of overflowing.
void addInt(std::string_view key, int amount);

// The number merge's wallet for the kit's grant: coins to the shared balance, "hammer" and "swap" to their
// stocks; a price comes off the shared balance only when it covers it, and counts toward the coins-spent
// task counter.
kit::Wallet wallet();
// Pays `price` coins from the shared balance now (a price of 0 is free); false, taking nothing, when the
// balance is short.
bool spendCoins(std::string_view what, int price);
// Coins to the shared balance, props to their stocks, in this frame's store commit (through the kit's
// grant: nothing of a count below one is stored).
void storeGrant(const Grant& grant);

}  // namespace merge_front
