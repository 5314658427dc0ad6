/*
 * Works out which sign-in claim is due and what it pays, and records it. commitDailyClaim derives
 * the state from the stored date and count, prices it, then writes grant, date and count.
 */
#include "numbermerge/frontend/daily_sign_rules.h"

#include "framework/kit/rules/sign_in_cycle.h"
#include "framework/kit/rules/whole_date.h"

namespace merge_front {

DailyState dailyStateFor(int lastClaimDate, int storedCount, int today) {
    const kit::SignInDay day =
        kit::signInDayOf(storedCount, !kit::isNewDay(lastClaimDate, today), kDailyDays);
    return {day.todayOpen, day.todayStep};
}

Grant dailyGrantFor(int claimNumber, int multiplier) {
    if (claimNumber < 1 || claimNumber > kDailyDays) return {};
    const Grant& base = kDailyAwards[static_cast<std::size_t>(claimNumber - 1)];
    // Claim 2 with multiplier 2 turns {100, 1, 0} into {200, 2, 0}.
    return {base.coins * multiplier, base.hammers * multiplier, base.swaps * multiplier};
}

Grant commitDailyClaim(int multiplier, int today) {
    DailyState state = dailyStateFor(readInt(kDailyTimeKey), readInt(kDailyNumKey), today);
    if (!state.todayOpen) return {};
    Grant grant = dailyGrantFor(state.dailyNum, multiplier);
    storeGrant(grant);
    writeInt(kDailyTimeKey, today);
    // On an open day dailyNum already includes today's claim, so nothing is added here.
    writeInt(kDailyNumKey, state.dailyNum);
    return grant;
}

}  // namespace merge_front
