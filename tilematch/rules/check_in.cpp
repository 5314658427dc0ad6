/*
 * Works out what a check-in day pays: coins when its table row has them, otherwise a random set of
 * props.
 */
#include "tilematch/rules/check_in.h"

#include <array>
#include <utility>

namespace zapi {

const std::vector<ZaPi_CheckAwardData>& checkInTable() {
    // Rows must stay in day order without gaps, because checkInDay finds a row by its position.
    static const std::vector<ZaPi_CheckAwardData> table{{1, 10}, {2, 0},  {3, 30}, {4, 50},
                                                        {5, 60}, {6, 70}, {7, 100}};
    return table;
}

const ZaPi_CheckAwardData& checkInDay(int day) {
    const auto& table = checkInTable();
    // Days outside the table, such as 0 or 8, get the row of day 1.
    if (day < 1 || day > static_cast<int>(table.size())) return table.front();
    return table[static_cast<std::size_t>(day - 1)];
}

CheckInPayment checkInPayment(int day, int multiplier, eng::Random& random) {
    CheckInPayment payment;
    const int coins = checkInDay(day).goldNum;
    // Day 3 with multiplier 2 pays 60 coins and draws no random number. Day 2 has 0 coins and goes
    // on to the props.
    if (coins >= 1) {
        payment.coins = coins * multiplier;
        return payment;
    }
    // The pool is shuffled as the framework's list shuffle does: each place swapped with any place.
    std::array<int, 3> pool{kAwardHint, kAwardRecall, kAwardRefresh};
    for (std::size_t i = 0; i < pool.size(); ++i)
        std::swap(pool[i], pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))]);
    // The upper bound is excluded, so count is 1 to 3 and stays within the pool; the amounts are 1
    // to 5 before the multiplier.
    const int count = random.range(1, 4);
    std::vector<int> amounts;
    for (int k = 0; k < count; ++k) amounts.push_back(random.range(1, 6));
    for (int k = 0; k < count; ++k)
        payment.props.push_back(
            {pool[static_cast<std::size_t>(k)], multiplier * amounts[static_cast<std::size_t>(k)]});
    return payment;
}

}  // namespace zapi
