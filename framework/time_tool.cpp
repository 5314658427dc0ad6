/*
 * Reads the clock, breaks stamps into local date-times and derives day counts and age texts from
 * them. Stamps are taken in seconds, so the millisecond form of GetTimeStamp doesn't fit the other
 * methods. Differences go through wallSeconds, while same-day tests compare calendar dates.
 */
#include "framework/time_tool.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "framework/text_number.h"

namespace {

// The local wall-clock reading as if it were UTC: differences of these ignore daylight-saving jumps.
std::int64_t wallSeconds(std::int64_t stamp) {
    // Each calendar day counts as 86400 seconds, so noon to noon across a 23-hour day still
    // differs by exactly 86400.
    eng::LocalDateTime local = eng::localDateTime(stamp);
    return eng::daysFromCivil(local.year, local.month, local.day) * 86400 + local.hour * 3600 +
           local.minute * 60 + local.second;
}

}  // namespace

namespace {

// value / unit, rounded once with halves to even.
std::int64_t roundHalfEven(std::int64_t value, std::int64_t unit) {
    std::int64_t quotient = value / unit, rest = value % unit;
    // C++ division truncates toward zero; this shifts to the floor so rest lies in 0 to unit - 1.
    // For -1500 / 1000, -1 rest -500 becomes -2 rest 500, a tie that stays at the even -2.
    if (rest < 0) {
        rest += unit;
        --quotient;
    }
    if (2 * rest > unit || (2 * rest == unit && quotient % 2 != 0)) ++quotient;
    return quotient;
}

}  // namespace

std::int64_t VoskarSDK_TimeTool::GetTimeStamp(bool bflag) {
    const std::int64_t micros = eng::nowUnixMicros();
    return roundHalfEven(micros, bflag ? 1000000 : 1000);
}

eng::LocalDateTime VoskarSDK_TimeTool::NormalizeTimpstamp(std::int64_t timpStamp) {
    return eng::localDateTime(timpStamp);
}

std::string VoskarSDK_TimeTool::NormalizeStrTimpstamp(std::int64_t timpStamp) {
    eng::LocalDateTime local = eng::localDateTime(timpStamp);
    // Hours 0 and 12 both print as 12, and 13 prints as 01.
    int hour12 = local.hour % 12 == 0 ? 12 : local.hour % 12;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", local.year, local.month, local.day,
                  hour12, local.minute, local.second);
    return buffer;
}

std::string VoskarSDK_TimeTool::GetCurMonth(std::string_view langue, std::int64_t timpStamp) {
    static const char* english[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = eng::localDateTime(timpStamp).month;
    if (langue.substr(0, 2) == "zh") return std::to_string(month) + "月";
    return english[month - 1];
}

bool VoskarSDK_TimeTool::IsSameDay(std::int64_t timpStamp1, std::int64_t timpStamp2) {
    return eng::localDateTime(timpStamp1).sameDayAs(eng::localDateTime(timpStamp2));
}

std::int64_t VoskarSDK_TimeTool::WallClockSecondsBetween(std::int64_t fromStamp, std::int64_t toStamp) {
    return wallSeconds(toStamp) - wallSeconds(fromStamp);
}

int VoskarSDK_TimeTool::GetIntervalDaysDir(std::int64_t timpStamp1, std::int64_t timpStamp2) {
    // Zero is not proof of the same date: 23:00 to 01:00 the next day passes this test, but its
    // 7200 seconds also divide down to 0.
    if (IsSameDay(timpStamp1, timpStamp2)) return 0;
    std::int64_t seconds = std::llabs(WallClockSecondsBetween(timpStamp1, timpStamp2));
    int days = static_cast<int>(seconds / 86400);
    eng::logDebug(days, "   奇怪啊");
    eng::logDebug("  间隔天数：", days);
    return days;
}

std::string VoskarSDK_TimeTool::DateStringFromNow(std::string_view dt) {
    std::int64_t stamp = 0;
    if (auto parsed = framework_text::parseInteger(dt)) {
        stamp = *parsed;
    } else {
        eng::logWarn("time: \"", dt, "\" is not a time stamp; counting from 1970");
    }
    // The age with the fraction of the current second, so 60.5 s is past a minute.
    const std::int64_t micros = eng::nowUnixMicros();
    // Rounds down before 1970 too, which keeps the fraction added below non-negative: -1
    // microsecond gives second -1 plus 0.999999.
    const std::int64_t nowSeconds = micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
    const double age = static_cast<double>(WallClockSecondsBetween(stamp, nowSeconds)) +
                       static_cast<double>(micros - nowSeconds * 1000000) / 1e6;
    eng::logDebug("time: age ", age, " s");
    constexpr double minute = 60, hour = 3600, day = 86400;
    auto whole = [](double units) { return std::to_string(static_cast<std::int64_t>(std::floor(units))); };
    // The order matters, as the first match wins, and the limits are strict: exactly 86400 s gives
    // "24小时前", and 14 days sharp is still "1周前".
    if (age > 90 * day) return "3个月前";
    if (age > 60 * day) return "2个月前";
    if (age > 30 * day) return "1个月前";
    if (age > 14 * day) return "2周前";
    if (age > 7 * day) return "1周前";
    if (age > day) return whole(age / day) + "天前";
    if (age > hour) return whole(age / hour) + "小时前";
    if (age > minute) return whole(age / minute) + "分钟前";
    if (age >= 1) return whole(age) + "秒前";
    // Ages under one second land here, as do stamps in the future, whose age is negative.
    return "1秒前";
}
