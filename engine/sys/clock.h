#pragma once
// Wall-clock time: Unix time and the local calendar date, converted with the C library's time-zone rules
// (TZ, daylight saving). Tests and the developer panel can pin "now" to a fixed instant.
#include <cstdint>
#include <ctime>
#include <optional>

namespace eng {

// A local calendar moment. Fields use human ranges (month 1..12, day 1..31), unlike struct tm.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday; 1970-01-01 was a Thursday
    int yearDay = 0;  // 0 = 1 January
    bool isDaylightSaving = false;

    bool sameDayAs(const LocalDateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
};

// Days from 1970-01-01 to a (proleptic Gregorian) calendar date; the month runs 1..12.
std::int64_t daysFromCivil(int year, int month, int day);
// The clock is read at microsecond resolution; the coarser forms are floored.
std::int64_t nowUnixMicros();
std::int64_t nowUnixMillis();
std::int64_t nowUnixSeconds();
// std::nullopt returns to the real clock.
void setClockOverride(std::optional<std::int64_t> unixMillis);
void setClockOverrideMicros(std::optional<std::int64_t> unixMicros);

// The local moment of a Unix time (localtime_r).
LocalDateTime localDateTime(std::int64_t unixSeconds);
LocalDateTime localNow();

// The Unix time of a local moment (mktime). Out-of-range fields are normalised (day 32 is the next month's
// first); a time skipped or repeated by a daylight-saving change is resolved the way mktime does.
std::int64_t unixSecondsFromLocal(const LocalDateTime& local);

// Local midnight of the date `days` days after `local`'s date; days stay calendar days across DST changes.
std::int64_t localMidnightAfterDays(const LocalDateTime& local, int days);

// Whole local calendar days from `from`'s date to `to`'s date (negative when `to` is earlier).
int calendarDaysBetween(const LocalDateTime& from, const LocalDateTime& to);

}  // namespace eng
