/*
 * Checks conversion between UTC seconds and local calendar time, mostly around Berlin's clock
 * changes, where a day is not 24 hours long. The fixture sets the TZ variable for the whole
 * process and restores it afterwards, so the expected numbers do not depend on the machine's own
 * zone. One test pins the clock through the override, and the last works on bare dates and needs
 * no zone.
 */
#include "engine/sys/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Puts the process into Berlin time (CET/CEST) for one test. The POSIX rule stands in when the zone
// database is not installed; both switch on the last Sunday of March at 02:00 and of October at 03:00.
class BerlinTime : public ::testing::Test {
  protected:
    void SetUp() override {
        // The text is copied because the setenv call below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("TZ")) oldTz_ = old;
        const bool haveZoneInfo = std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin");
        setenv("TZ", haveZoneInfo ? "Europe/Berlin" : "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take up the changed TZ; without it a conversion may go on using the
        // old zone.
        tzset();
    }
    void TearDown() override {
        if (oldTz_)
            setenv("TZ", oldTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        // Cleared here too, so a test that stops early cannot leave later ones with a pinned
        // clock.
        eng::setClockOverride(std::nullopt);
    }

  private:
    // Empty when TZ was not set at all, which differs from TZ set to an empty string; TearDown
    // then unsets it.
    std::optional<std::string> oldTz_;
};

// 2024-03-31 01:00:00 UTC: the instant Berlin jumps from 02:00 CET to 03:00 CEST.
constexpr std::int64_t kSpringForwardUtc = 1711846800;

TEST_F(BerlinTime, LocalTimeJumpsAnHourAtTheSpringChange) {
    // One second before the jump is 01:59:59 CET. The next second reads 03:00:00 CEST, so no local
    // time with hour 2 exists that day.
    const eng::LocalDateTime before = eng::localDateTime(kSpringForwardUtc - 1);
    EXPECT_EQ(before.day, 31);
    EXPECT_EQ(before.hour, 1);
    EXPECT_EQ(before.minute, 59);
    EXPECT_FALSE(before.isDaylightSaving);

    const eng::LocalDateTime after = eng::localDateTime(kSpringForwardUtc);
    EXPECT_EQ(after.hour, 3);
    EXPECT_EQ(after.minute, 0);
    EXPECT_TRUE(after.isDaylightSaving);
    EXPECT_EQ(after.weekday, 0);  // a Sunday
}

TEST_F(BerlinTime, LocalNoonConvertsWithTheOffsetOfItsOwnSeason) {
    eng::LocalDateTime winterNoon{.year = 2024, .month = 3, .day = 30, .hour = 12};
    eng::LocalDateTime summerNoon{.year = 2024, .month = 3, .day = 31, .hour = 12};
    EXPECT_EQ(eng::unixSecondsFromLocal(winterNoon), 1711796400);  // 11:00 UTC
    EXPECT_EQ(eng::unixSecondsFromLocal(summerNoon), 1711879200);  // 10:00 UTC
    // The calendar day across the change is 23 hours long, yet still one day.
    EXPECT_EQ(eng::unixSecondsFromLocal(summerNoon) - eng::unixSecondsFromLocal(winterNoon), 23 * 3600);
    // Dividing the seconds would give 82800 / 86400 = 0, so the count has to come from the
    // calendar dates.
    EXPECT_EQ(eng::calendarDaysBetween(winterNoon, summerNoon), 1);
}

TEST_F(BerlinTime, NextMidnightAfterTheAutumnChangeIsTwentyFiveHoursAway) {
    const eng::LocalDateTime saturday{.year = 2024, .month = 10, .day = 26, .hour = 18};
    // The 18:00 start plays no part: one day on is Sunday 00:00 CEST, two days on is Monday 00:00
    // CET, with the repeated hour between them.
    const std::int64_t sundayMidnight = eng::localMidnightAfterDays(saturday, 1);
    const std::int64_t mondayMidnight = eng::localMidnightAfterDays(saturday, 2);
    EXPECT_EQ(mondayMidnight - sundayMidnight, 25 * 3600);
    const eng::LocalDateTime monday = eng::localDateTime(mondayMidnight);
    EXPECT_EQ(monday.month, 10);
    EXPECT_EQ(monday.day, 28);
    // Adding a flat 24 hours to Sunday's midnight would land on Sunday at 23:00.
    EXPECT_EQ(monday.hour, 0);
}

TEST_F(BerlinTime, DayOverflowRollsIntoTheNextMonthAndYear) {
    const eng::LocalDateTime lastDay{.year = 2023, .month = 12, .day = 31, .hour = 23};
    // December 31 plus one day is day 32, which has to carry into both month and year. yearDay
    // counts from 0, so January 1 is 0.
    const eng::LocalDateTime next = eng::localDateTime(eng::localMidnightAfterDays(lastDay, 1));
    EXPECT_EQ(next.year, 2024);
    EXPECT_EQ(next.month, 1);
    EXPECT_EQ(next.day, 1);
    EXPECT_EQ(next.yearDay, 0);
}

TEST_F(BerlinTime, ClockOverridePinsNowAndTheLocalDate) {
    // The extra 250 ms show that the override is in milliseconds and that nowUnixSeconds drops the
    // fraction.
    eng::setClockOverride(kSpringForwardUtc * 1000 + 250);
    EXPECT_EQ(eng::nowUnixMillis(), kSpringForwardUtc * 1000 + 250);
    EXPECT_EQ(eng::nowUnixSeconds(), kSpringForwardUtc);
    EXPECT_EQ(eng::localNow().hour, 3);
    eng::setClockOverride(std::nullopt);
    // With the override lifted the real clock answers again, and it is past March 2024.
    EXPECT_GT(eng::nowUnixSeconds(), kSpringForwardUtc);
}

TEST(CalendarDays, CountsAcrossLeapDaysAndBackwards) {
    const eng::LocalDateTime feb28{.year = 2024, .month = 2, .day = 28};
    const eng::LocalDateTime mar1{.year = 2024, .month = 3, .day = 1};
    // 2024 is a leap year, so the steps are February 29 and March 1. Swapping the arguments flips
    // the sign.
    EXPECT_EQ(eng::calendarDaysBetween(feb28, mar1), 2);
    EXPECT_EQ(eng::calendarDaysBetween(mar1, feb28), -2);
    EXPECT_EQ(eng::calendarDaysBetween({.year = 1999, .month = 12, .day = 31},
                                       {.year = 2000, .month = 1, .day = 1}),
              1);
}

}  // namespace
