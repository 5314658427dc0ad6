#pragma once
// The 7-day check-in of the current game: one check-in per local calendar day fills the next of seven cells;
// missed days pause the run, and the first new day after the seventh check-in starts a fresh run. Stored
// under the game prefix as decimal text: the stamp of the last check-in and the count of the current run.
#include <cstdint>
#include <vector>

enum class VoskarSDK_CHECK_IN_STATE { CHECKED = 0, CHECKING = 1, UN_CHECK = 2 };

class VoskarSDK_CheckData {
  public:
    static constexpr const char* ON_CHECK_IN = "ON_CHECK_IN";
    static constexpr const char* checkDataTimeStempSaveKEY = "checkinData_checkDateSign";
    static constexpr const char* checkCountSaveKey = "checkinData_checkCount";

    static inline std::vector<VoskarSDK_CHECK_IN_STATE> checkStatue;
    static inline int checkCount = 0;
    static inline std::int64_t checkDataTimeStemp = -1;
    static inline std::int64_t todayTimeStemp = -1;
    static inline bool isCheckToday = false;

    // Loads the record of the current GameName and builds the cells for now. Stored text that is not a whole
    // number logs and counts as the default (no check-in yet, count 0).
    static void OnInit();
    // Builds the cells for the moment `now` (seconds); OnInit passes the current time.
    static void BuildCells(std::int64_t now);
    // Checks in on the day of the last load; false when today's check-in is done.
    static bool Checkin();
    static int GetTodayNum() { return isCheckToday ? checkCount : checkCount + 1; }
    static bool getTodayCheckIn() { return isCheckToday; }

  private:
    static void Reset();
};
