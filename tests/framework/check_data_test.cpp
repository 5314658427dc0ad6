/*
 * Drives the seven-day check-in record through simulated launches on chosen dates. The clock
 * override sets the moment, OnInit reloads the record from the preference store, and Checkin marks
 * the day; the store survives between loads inside one test, so a second load acts as the next
 * start of the app. The tests compare the seven cell states, the count and the stored text. They
 * depend on a fixed time zone, because the day changes at local midnight.
 */
#include "framework/check_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "framework/storage_mgr.h"
#include "framework_fixture.h"

namespace {

using State = VoskarSDK_CHECK_IN_STATE;
// One letter a day keeps a whole run readable as a row: C is done, O can be checked in now, U is
// not open.
constexpr State C = State::CHECKED, O = State::CHECKING, U = State::UN_CHECK;

class CheckDataTest : public FrameworkTest {
  protected:
    void SetUp() override {
        // The base sets its own GameName, so the name for these tests has to be set after it.
        // tzset makes the C library take up the changed TZ.
        FrameworkTest::SetUp();
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        VoskarSDK_GlobalValue::GameName = "Q5_BLOCK";
    }
    // Loads the record as a framework start-up would, on the given day at 10:00 local time (March 2024 has
    // the spring change on the 31st).
    void loadOnDay(int month, int day, int hour = 10) {
        eng::LocalDateTime moment;
        moment.year = 2024;
        moment.month = month;
        moment.day = day;
        moment.hour = hour;
        // The clock override counts milliseconds while the local conversion gives seconds, hence
        // the factor 1000.
        eng::setClockOverride(eng::unixSecondsFromLocal(moment) * 1000);
        VoskarSDK_CheckData::OnInit();
    }
    std::string stored(const char* key) {
        // Passing true puts the game's name in front of the key, so this reads the record of
        // whichever game is current.
        return eng::preferences().getString(VoskarSDK_StorageMgr::FullKey(key, true));
    }
};

TEST_F(CheckDataTest, FreshGameOpensDayOne) {
    loadOnDay(3, 1);
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, (std::vector<State>{O, U, U, U, U, U, U}));
    EXPECT_EQ(VoskarSDK_CheckData::GetTodayNum(), 1);
    EXPECT_FALSE(VoskarSDK_CheckData::getTodayCheckIn());
}

TEST_F(CheckDataTest, OneCheckInADayAndPausedRunsResumeWhereTheyStopped) {
    int* events = countEvent("ON_CHECK_IN");
    loadOnDay(3, 1);
    EXPECT_TRUE(VoskarSDK_CheckData::Checkin());
    // The second try on the same day returns false and raises no second event. The day number
    // stays 1 as well: it moves on with the next day's load, not with the check-in.
    EXPECT_FALSE(VoskarSDK_CheckData::Checkin());
    EXPECT_EQ(*events, 1);
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, (std::vector<State>{C, U, U, U, U, U, U}));
    EXPECT_EQ(VoskarSDK_CheckData::GetTodayNum(), 1);
    EXPECT_EQ(stored("checkinData_checkCount"), "1");

    loadOnDay(3, 1, 23);  // later the same day
    EXPECT_TRUE(VoskarSDK_CheckData::isCheckToday);
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, (std::vector<State>{C, U, U, U, U, U, U}));

    loadOnDay(3, 2);
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, (std::vector<State>{C, O, U, U, U, U, U}));
    ASSERT_TRUE(VoskarSDK_CheckData::Checkin());

    loadOnDay(3, 5);  // three days away: the run pauses, it does not reset
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, (std::vector<State>{C, C, O, U, U, U, U}));
    EXPECT_EQ(VoskarSDK_CheckData::GetTodayNum(), 3);
}

TEST_F(CheckDataTest, AfterTheSeventhDayTheNextDayStartsAFreshRun) {
    // The seven days end on 31 March, the day of the clock change, which has only 23 hours.
    for (int day = 25; day <= 31; ++day) {
        loadOnDay(3, day);
        ASSERT_TRUE(VoskarSDK_CheckData::Checkin()) << day;
    }
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, std::vector<State>(7, C));
    loadOnDay(3, 31, 23);
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, std::vector<State>(7, C));

    // Midnight on 1 April in Berlin is 22:00 UTC on 31 March. A comparison of UTC dates would
    // still see the day of the last check-in and keep the finished run.
    loadOnDay(4, 1, 0);  // just after local midnight, in summer time
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, (std::vector<State>{O, U, U, U, U, U, U}));
    EXPECT_EQ(VoskarSDK_CheckData::checkCount, 0);
    EXPECT_EQ(stored("checkinData_checkCount"), "0");
    EXPECT_TRUE(VoskarSDK_CheckData::Checkin());
}

TEST_F(CheckDataTest, CheckInUsesTheDateOfTheLastLoad) {
    loadOnDay(3, 10, 23);
    const std::int64_t loadedAt = VoskarSDK_CheckData::todayTimeStemp;
    // 23:00 plus 7200 seconds is 01:00 on the 11th, yet the stored date is still that of the load
    // on the 10th.
    eng::setClockOverride((loadedAt + 7200) * 1000);  // the app stays open past midnight
    ASSERT_TRUE(VoskarSDK_CheckData::Checkin());
    EXPECT_EQ(stored("checkinData_checkDateSign"), std::to_string(loadedAt));
}

TEST_F(CheckDataTest, EachGameHasItsOwnRecord) {
    loadOnDay(3, 1);
    ASSERT_TRUE(VoskarSDK_CheckData::Checkin());
    VoskarSDK_GlobalValue::GameName = "ZaPi";
    // The name alone changes nothing in memory; the load after it fetches the other game's record.
    loadOnDay(3, 1);
    EXPECT_FALSE(VoskarSDK_CheckData::isCheckToday);
    EXPECT_EQ(VoskarSDK_CheckData::checkCount, 0);
    VoskarSDK_GlobalValue::GameName = "Q5_BLOCK";
    loadOnDay(3, 1);
    EXPECT_TRUE(VoskarSDK_CheckData::isCheckToday);
}

TEST_F(CheckDataTest, DamagedStoredTextCountsAsNoCheckIn) {
    // Neither text is a number. The count falls back to 0 and the date to -1, and the log line
    // quotes the text it could not read.
    eng::preferences().setString(VoskarSDK_StorageMgr::FullKey("checkinData_checkCount", true), "three");
    eng::preferences().setString(VoskarSDK_StorageMgr::FullKey("checkinData_checkDateSign", true), "{}");
    loadOnDay(3, 1);
    EXPECT_EQ(VoskarSDK_CheckData::checkCount, 0);
    EXPECT_EQ(VoskarSDK_CheckData::checkDataTimeStemp, -1);
    EXPECT_EQ(VoskarSDK_CheckData::checkStatue, (std::vector<State>{O, U, U, U, U, U, U}));
    EXPECT_TRUE(warned("three"));

    eng::preferences().setString(VoskarSDK_StorageMgr::FullKey("checkinData_checkCount", true), "99");
    loadOnDay(3, 2);
    EXPECT_EQ(VoskarSDK_CheckData::checkCount, 0);  // clamped to a full run, which a new day resets
}

}  // namespace
