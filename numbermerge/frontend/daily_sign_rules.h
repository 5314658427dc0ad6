#pragma once
// The seven-step sign-in cycle: which claim is due today and what it pays. A claim is due once per calendar
// date (year, month and day), missed days do not restart the cycle, and after the seventh claim the next
// date starts again at claim 1.
#include <array>

#include "numbermerge/frontend/front_store.h"

namespace merge_front {

inline constexpr int kDailyDays = 7;

// Claim 1 .. 7 at index 0 .. 6.
inline constexpr std::array<Grant, kDailyDays> kDailyAwards{{
    {100, 0, 0},
    {100, 1, 0},
    {0, 1, 1},
    {550, 0, 0},
    {400, 2, 0},
    {600, 0, 1},
    {600, 1, 1},
}};

struct DailyState {
    bool todayOpen = false;
    // Claims taken in the current cycle, plus today's when it is open (then it is today's claim number).
    int dailyNum = 0;
};

// From the stored date stamp of the last claim, the stored claim count and today's date stamp (the kit's
// sign-in cycle). A damaged count is clamped into 0..7; 7, a finished cycle, starts again on a new date and
// shows all seven taken on the date of the seventh claim.
DailyState dailyStateFor(int lastClaimDate, int storedCount, int today);

// Today's claim with the multiplier (1 plain, 2 after a video).
Grant dailyGrantFor(int claimNumber, int multiplier);

// Pays today's claim and records it as taken, in one store commit: a quit during the award animation
// neither loses the reward nor lets it be claimed again. Returns what was paid (nothing when today is not
// open).
Grant commitDailyClaim(int multiplier, int today);

}  // namespace merge_front
