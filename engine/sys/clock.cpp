/*
 * Reads the real clock or a pinned instant and converts between Unix time and local calendar
 * fields. The coarser "now" functions start from nowUnixMicros(), so a single override governs
 * them and localNow() alike. Conversions to and from local time go through the C library's zone
 * rules, while day counting works on bare dates and ignores the zone.
 */
#include "engine/sys/clock.h"

#include <chrono>

namespace eng {
namespace {

std::optional<std::int64_t>& clockOverride() {
    // Held as an optional, so pinning the clock to 0, the epoch itself, still counts as set.
    static std::optional<std::int64_t> unixMicros;
    return unixMicros;
}

}  // namespace

std::int64_t daysFromCivil(int year, int month, int day) {
    using namespace std::chrono;
    auto date = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                std::chrono::day{static_cast<unsigned>(day)};
    return sys_days{date}.time_since_epoch().count();
}

std::int64_t nowUnixMicros() {
    if (clockOverride()) return *clockOverride();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t nowUnixMillis() {
    const std::int64_t micros = nowUnixMicros();
    // Plain division would round towards zero; this rounds down: -1 micros gives -((1 + 999) /
    // 1000) = -1, and -1001 gives -2.
    return micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
}

std::int64_t nowUnixSeconds() {
    const std::int64_t micros = nowUnixMicros();
    // Floor, so instants just before the epoch land in the right second.
    return micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
}

void setClockOverride(std::optional<std::int64_t> unixMillis) {
    clockOverride() = unixMillis ? std::optional<std::int64_t>(*unixMillis * 1000) : std::nullopt;
}

void setClockOverrideMicros(std::optional<std::int64_t> unixMicros) {
    clockOverride() = unixMicros;
}

LocalDateTime localDateTime(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    LocalDateTime local;
    // A time that cannot be converted yields the defaults, midnight on 1 January 1970.
    if (!localtime_r(&time, &parts)) return local;
    local.year = parts.tm_year + 1900;
    local.month = parts.tm_mon + 1;
    local.day = parts.tm_mday;
    local.hour = parts.tm_hour;
    local.minute = parts.tm_min;
    local.second = parts.tm_sec;
    local.weekday = parts.tm_wday;
    local.yearDay = parts.tm_yday;
    local.isDaylightSaving = parts.tm_isdst > 0;
    return local;
}

LocalDateTime localNow() {
    return localDateTime(nowUnixSeconds());
}

std::int64_t unixSecondsFromLocal(const LocalDateTime& local) {
    std::tm parts{};
    parts.tm_year = local.year - 1900;
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.minute;
    parts.tm_sec = local.second;
    parts.tm_isdst = -1;  // let the zone rules decide; a stale flag would shift the result by an hour
    return static_cast<std::int64_t>(std::mktime(&parts));
}

std::int64_t localMidnightAfterDays(const LocalDateTime& local, int days) {
    LocalDateTime midnight;
    midnight.year = local.year;
    midnight.month = local.month;
    // The day may run past the month's end: 31 January plus 1 becomes day 32, which mktime turns
    // into 1 February. Adding 86400 seconds instead would miss midnight when the clocks change.
    midnight.day = local.day + days;
    return unixSecondsFromLocal(midnight);
}

// Times of day do not count: 23:59 to 00:01 the next morning is 1 day.
int calendarDaysBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return static_cast<int>(daysFromCivil(to.year, to.month, to.day) -
                            daysFromCivil(from.year, from.month, from.day));
}

}  // namespace eng
