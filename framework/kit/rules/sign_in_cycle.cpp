/*
 * Turns a stored count and a claimed flag into today's step and the next count to store.
 */
#include "framework/kit/rules/sign_in_cycle.h"

#include <algorithm>

namespace kit {

SignInDay signInDayOf(int storedCount, bool claimedToday, int length) {
    SignInDay day;
    int count = std::clamp(storedCount, 0, std::max(0, length));
    // Stored 7 of 7 and unclaimed restarts at claimed 0, todayStep 1; once claimed, it stays 7.
    if (!claimedToday && count >= length) {
        count = 0;
        day.runRestarts = true;
    }
    day.claimed = count;
    day.todayOpen = !claimedToday;
    day.todayStep = claimedToday ? count : count + 1;
    return day;
}

int countAfterClaim(const SignInDay& day) {
    return day.todayOpen ? day.claimed + 1 : day.claimed;
}

}  // namespace kit
