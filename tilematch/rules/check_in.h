#pragma once
// The tile-match check-in's seven rewards and what a claim pays: coins on most days, a draw of props on
// the day without coins. Which day is due comes from the framework's check-in record.
#include <vector>

#include "engine/core/random.h"
#include "tilematch/rules/tasks.h"

namespace zapi {

struct ZaPi_CheckAwardData {
    int day = 1;
    int goldNum = 0;  // 0: the day gives props
};

// Days 1 to 7 in order.
const std::vector<ZaPi_CheckAwardData>& checkInTable();
// The row of a day; day 1's for a day outside 1..7.
const ZaPi_CheckAwardData& checkInDay(int day);

// Award ids of the three props (the rows of the task award table).
inline constexpr int kAwardRecall = 1;
inline constexpr int kAwardHint = 2;
inline constexpr int kAwardRefresh = 3;
inline constexpr int kAwardGold = 4;

struct CheckInPayment {
    int coins = 0;
    std::vector<ZaPi_AwardInfo> props;  // distinct props, in the order drawn
};

// What claiming `day` pays, times `multiplier` (2 after a video): the day's coins, or 1 to 3 different
// props among hint, undo and shuffle with 1 to 5 of each.
CheckInPayment checkInPayment(int day, int multiplier, eng::Random& random);

}  // namespace zapi
