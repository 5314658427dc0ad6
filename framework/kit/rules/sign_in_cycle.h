#pragma once
// The sign-in cycle: one claim per calendar date fills the next step of a run (seven by default); missed
// dates pause the run, and the first date after a finished run starts a fresh one at step 1.
//
// Stored forms stay the games' own: the framework's check-in keeps decimal texts (the Unix time of the last
// claim, "-1" for none, and the count), the number-merge front end two integers (the date stamp of the
// last claim and the count). Both store the count countAfterClaim gives.
namespace kit {

inline constexpr int kSignInRunLength = 7;

struct SignInDay {
    int claimed = 0;           // steps of the run already taken (today's included once taken)
    bool todayOpen = false;    // today's claim is still to take
    int todayStep = 0;         // the step today's claim is, or was (1-based); 0 after a damaged record
    bool runRestarts = false;  // a finished run ended before today: the stored count goes back to 0
};

// From the stored count (clamped into 0..length) and whether the last claim was today.
SignInDay signInDayOf(int storedCount, bool claimedToday, int length = kSignInRunLength);
// The count to store once today's claim is taken.
int countAfterClaim(const SignInDay& day);

}  // namespace kit
