/*
 * Checks the conversion of Unix stamps to local dates, day counts, age texts and month names, the
 * rounding of the current time, and a few angle and vector helpers. Date tests build their stamps
 * from wall-clock fields in a pinned zone, so the results do not depend on the machine. Tests that
 * need a current time set it through the clock override, in milliseconds or microseconds. The zone
 * has to be in force before a stamp is built, because the same fields mean another instant
 * elsewhere.
 */
#include "framework/time_tool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "framework_fixture.h"

namespace {

// Pins TZ (with daylight saving) for the test and restores the previous zone afterwards.
class TimeZoneTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Copied into a string before setZone runs, since setenv may invalidate the pointer that
        // getenv returned.
        if (const char* tz = std::getenv("TZ")) previousTz_ = tz;
        setZone("Europe/Berlin");
    }
    void TearDown() override {
        // Empty means no zone was saved, so the variable is removed instead of being set to empty
        // text.
        if (previousTz_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", previousTz_.c_str(), 1);
        // The C library keeps its own parsed copy of the zone; tzset makes it read TZ again, so
        // later tests do not run in Berlin time.
        tzset();
        FrameworkTest::TearDown();
    }
    static void setZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // The fields are read in the zone that is set at the time of the call, so call setZone first.
    // Months count from 1.
    static std::int64_t local(int year, int month, int day, int hour, int minute, int second = 0) {
        eng::LocalDateTime moment;
        moment.year = year;
        moment.month = month;
        moment.day = day;
        moment.hour = hour;
        moment.minute = minute;
        moment.second = second;
        return eng::unixSecondsFromLocal(moment);
    }

  private:
    std::string previousTz_;
};

// The two expectations are independent: sameDay compares calendar dates, while intervalDays counts
// whole days between the stamps. One second across midnight gives different dates but 0 days.
struct DayCase {
    const char* name;
    std::int64_t first, second;
    bool sameDay;
    int intervalDays;
};

TEST_F(TimeZoneTest, DayCountsFollowLocalMidnightAcrossDaylightSaving) {
    const DayCase cases[] = {
        {"midnight_edge", local(2024, 1, 10, 23, 59, 59), local(2024, 1, 11, 0, 0, 0), false, 0},
        {"same_day", local(2024, 1, 10, 0, 0, 1), local(2024, 1, 10, 23, 0), true, 0},
        // Summer time: the 1970 offset (UTC+1) would put 00:30 CEST on the previous date.
        {"summer_after_midnight", local(2024, 3, 31, 23, 45), local(2024, 4, 1, 0, 30), false, 0},
        {"summer_same_day", local(2024, 7, 2, 0, 15), local(2024, 7, 2, 23, 50), true, 0},
        // Spring forward: 24 wall-clock hours are 23 real ones and still a whole day.
        {"spring_forward_day", local(2024, 3, 30, 12, 0), local(2024, 3, 31, 12, 0), false, 1},
        {"fall_back_day", local(2024, 10, 26, 12, 0), local(2024, 10, 27, 12, 0), false, 1},
        {"week_across_change", local(2024, 3, 28, 8, 0), local(2024, 4, 4, 8, 0), false, 7},
        {"order_does_not_matter", local(2024, 4, 4, 8, 0), local(2024, 3, 28, 8, 0), false, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VoskarSDK_TimeTool::IsSameDay(c.first, c.second), c.sameDay) << c.name;
        EXPECT_EQ(VoskarSDK_TimeTool::GetIntervalDaysDir(c.first, c.second), c.intervalDays) << c.name;
    }
}

// The first pair lies 24 hours 40 minutes apart in real time and still shares a date, so comparing
// elapsed time with 24 hours would fail. The second pair is 20 minutes apart and does not.
TEST_F(TimeZoneTest, SameDayInAnotherZone) {
    setZone("America/New_York");
    // 2024-11-03 is the fall-back day in New York: 25 hours between its midnights.
    EXPECT_TRUE(VoskarSDK_TimeTool::IsSameDay(local(2024, 11, 3, 0, 10), local(2024, 11, 3, 23, 50)));
    EXPECT_FALSE(VoskarSDK_TimeTool::IsSameDay(local(2024, 11, 3, 23, 50), local(2024, 11, 4, 0, 10)));
}

TEST_F(TimeZoneTest, AgeTextsByTable) {
    const std::int64_t now = local(2024, 4, 10, 12, 0);
    // The override takes milliseconds, while the stamps are in seconds.
    eng::setClockOverride(now * 1000);
    const std::int64_t hour = 3600, day = 86400;
    // An age is given in its largest fitting unit and cut down: 15 days are 2 weeks, 36 hours are
    // 1 day. A stamp equal to now or in the future reads as one second ago.
    const std::pair<std::int64_t, const char*> cases[] = {
        {now - 100 * day, "3个月前"},
        {now - 61 * day, "2个月前"},
        {now - 31 * day, "1个月前"},
        {now - 15 * day, "2周前"},
        {now - 8 * day, "1周前"},
        {now - 36 * hour, "1天前"},
        {now - 3 * hour, "3小时前"},
        {now - 300, "5分钟前"},
        {now - 30, "30秒前"},
        {now, "1秒前"},
        {now + 500, "1秒前"},
        // Across the spring change: 2024-03-30 13:00 CET to now is 11 wall-clock days.
        {local(2024, 3, 30, 13, 0), "1周前"},
    };
    for (const auto& [stamp, text] : cases)
        EXPECT_EQ(VoskarSDK_TimeTool::DateStringFromNow(std::to_string(stamp)), text) << stamp;
    // Text that is not a number still yields an age, the same words as for 100 days, and the
    // warning quotes the text.
    EXPECT_EQ(VoskarSDK_TimeTool::DateStringFromNow("not a stamp"), "3个月前");
    EXPECT_TRUE(warned("not a stamp"));
}

// The text has no morning or afternoon mark: 13:04:09 becomes 01:04:09, and half past midnight
// becomes 12:30:00. The hour field of NormalizeTimpstamp stays on the 24-hour clock and is 0 for
// that same moment.
TEST_F(TimeZoneTest, DateStringUsesTheTwelveHourClock) {
    EXPECT_EQ(VoskarSDK_TimeTool::NormalizeStrTimpstamp(local(2024, 3, 5, 13, 4, 9)), "2024-03-05 01:04:09");
    EXPECT_EQ(VoskarSDK_TimeTool::NormalizeStrTimpstamp(local(2024, 7, 1, 0, 30, 0)), "2024-07-01 12:30:00");
    EXPECT_EQ(VoskarSDK_TimeTool::NormalizeTimpstamp(local(2024, 7, 1, 0, 30, 0)).hour, 0);
}

// "zh-CN" gets the month number with its sign. French gets the same English short names as "en".
TEST_F(TimeZoneTest, MonthNamesByLanguage) {
    const auto stamp = local(2024, 1, 15, 12, 0);
    EXPECT_EQ(VoskarSDK_TimeTool::GetCurMonth("en", stamp), "Jan");
    EXPECT_EQ(VoskarSDK_TimeTool::GetCurMonth("zh-CN", stamp), "1月");
    EXPECT_EQ(VoskarSDK_TimeTool::GetCurMonth("fr", local(2024, 12, 1, 12, 0)), "Dec");
}

// The clock is read once, at microseconds, and rounded once: no cut to milliseconds on the way.
TEST_F(FrameworkTest, TimeStampRoundsTheMicrosecondClockOnce) {
    struct Case {
        std::int64_t micros, seconds, millis;
    };
    // 2500400 µs is 2.5004 s and rounds to 3. Cut to 2500 ms first, it would look like an exact
    // half and round to the even 2. Milliseconds follow the same rule: 1000.5 gives 1000 and
    // 1001.5 gives 1002.
    for (const Case& c : {Case{2500400, 3, 2500}, Case{2500000, 2, 2500}, Case{3500000, 4, 3500},
                          Case{2499999, 2, 2500}, Case{1000700, 1, 1001}, Case{1000500, 1, 1000},
                          Case{1001500, 1, 1002}}) {
        eng::setClockOverrideMicros(c.micros);
        EXPECT_EQ(VoskarSDK_TimeTool::GetTimeStamp(true), c.seconds) << c.micros;
        EXPECT_EQ(VoskarSDK_TimeTool::GetTimeStamp(false), c.millis) << c.micros;
    }
}

TEST_F(TimeZoneTest, AgeTextsCountTheFractionOfTheCurrentSecond) {
    const std::int64_t now = local(2024, 4, 10, 12, 0);
    struct Case {
        std::int64_t ageSeconds, extraMicros;
        const char* text;
    };
    // A unit starts strictly above its length: exactly 60 s is still given in seconds, while 60.5
    // s is a minute. The number itself is cut, not rounded, so 59.999999 s reads as 59.
    for (const Case& c : {Case{60, 500000, "1分钟前"}, Case{3600, 400000, "1小时前"}, Case{60, 0, "60秒前"},
                          Case{86400, 100, "1天前"}, Case{59, 999999, "59秒前"}}) {
        eng::setClockOverrideMicros(now * 1000000 + c.extraMicros);
        EXPECT_EQ(VoskarSDK_TimeTool::DateStringFromNow(std::to_string(now - c.ageSeconds)), c.text)
            << c.ageSeconds << " s + " << c.extraMicros << " us";
    }
}

// Halves go to the even second: both 1500 and 2500 ms give 2, and 3500 gives 4. One millisecond
// either side of a half rounds to the nearer second.
TEST_F(FrameworkTest, TimeStampRoundsHalvesToEven) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {1500, 2}, {2500, 2}, {3500, 4}, {2499, 2}, {2501, 3}};
    for (const auto& [millis, seconds] : cases) {
        eng::setClockOverride(millis);
        EXPECT_EQ(VoskarSDK_TimeTool::GetTimeStamp(true), seconds) << millis;
        EXPECT_EQ(VoskarSDK_TimeTool::GetTimeStamp(false), millis);
    }
}

TEST(MathTool, AnglesAndVectors) {
    EXPECT_FLOAT_EQ(VoskarSDK_MathTool::AngleToRadians(180), 3.14159265f);
    EXPECT_FLOAT_EQ(VoskarSDK_MathTool::RadiansToAngle(3.14159265f), 180.0f);
    eng::Vec2 sum = VoskarSDK_MathTool::VecAdd({1, 2}, {3, -5});
    // Small whole numbers are exact in a float, so plain equality works here, unlike for the
    // angles above.
    EXPECT_EQ(sum.x, 4);
    EXPECT_EQ(sum.y, -3);
}

}  // namespace
