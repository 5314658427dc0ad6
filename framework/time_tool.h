#pragma once
// Time stamps (seconds or milliseconds since 1970-01-01 UTC), local calendar days and age texts. Dates are
// converted with the C library's time-zone rules, so days change at local midnight also across
// daylight-saving changes; differences between moments are taken on the local wall clock.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/sys/clock.h"

class VoskarSDK_TimeTool {
  public:
    // Now: whole seconds when bflag (the nearest one, halves to the even neighbour), else milliseconds.
    static std::int64_t GetTimeStamp(bool bflag = true);
    static eng::LocalDateTime NormalizeTimpstamp(std::int64_t timpStamp);
    // "yyyy-MM-dd hh:mm:ss", hours on the 12-hour clock (01 to 12) without a day-half marker.
    static std::string NormalizeStrTimpstamp(std::int64_t timpStamp);
    // Abbreviated month name: "Jan".."Dec" for English (and any language it does not know), "1月".."12月" for
    // Chinese ("zh", "zh-CN", ...).
    static std::string GetCurMonth(std::string_view langue, std::int64_t timpStamp);
    static bool IsSameDay(std::int64_t timpStamp1, std::int64_t timpStamp2);
    // 0 on the same local date; otherwise the whole days between the two local date-times.
    static int GetIntervalDaysDir(std::int64_t timpStamp1, std::int64_t timpStamp2);
    // Age text of a stamp given as decimal seconds ("3天前", "2周前", ...); text that is not a number logs
    // and counts as 0 (1970).
    static std::string DateStringFromNow(std::string_view dt);

    // Seconds on the local wall clock between two stamps (to minus from), daylight-saving shifts left out.
    static std::int64_t WallClockSecondsBetween(std::int64_t fromStamp, std::int64_t toStamp);
};

class VoskarSDK_MathTool {
  public:
    static float AngleToRadians(float angle) { return angle * 0.017453292f; }
    static float RadiansToAngle(float radians) { return radians * 57.295776f; }
    static eng::Vec2 VecAdd(eng::Vec2 a, eng::Vec2 b) { return {a.x + b.x, a.y + b.y}; }
};
