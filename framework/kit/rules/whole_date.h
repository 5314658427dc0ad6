#pragma once
// Daily resets compare whole calendar dates (year, month and day), never a day of the month alone or a
// span of 24 hours: a claim made at 23:59 opens again at 00:00, and the 5th of two months are two days.
namespace kit {

struct WholeDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const WholeDate&) const = default;
};

// year * 10000 + month * 100 + day (2026-12-29 is 20261229): the number the number-merge records store.
int dateStamp(const WholeDate& date);
// A stored stamp of another day than today, or none (0 or a day of the month alone), opens the day again.
bool isNewDay(int storedStamp, int todayStamp);

}  // namespace kit
