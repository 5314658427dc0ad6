// Days walked with the program's pinned clock (--host clock=...): each run is one moment of one day, on the
// same store, as a player who comes back the next day finds it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "tests/app/program_run.h"
#include "tests/app/task_rows.h"

namespace {

class PinnedClockProgram : public program_test::ProgramRun {
  protected:
    PinnedClockProgram() {
        options_.lang = "en";
        options_.seed = 5;
    }
    // Runs `script` with the clock pinned at `moment` (YYYY-MM-DD[THH:MM]) on `scene` ("" is the hub).
    int runAt(const std::string& moment, const std::string& script, const std::string& scene = "") {
        options_.hostSettings = {"clock=" + moment};
        return run(script, scene);
    }
    static constexpr const char* kHome = "at 150 expect Canvas/GameBtns/btnNormal\n";
};

TEST_F(PinnedClockProgram, TheDayTasksStartAgainOnTheNextDayAndTheAchievementsStay) {
    ASSERT_EQ(runAt("2026-01-31T23:50", std::string(kHome) + "at 151 quit\n"), 0);
    auto record = nlohmann::json::parse(dumpedStore()["rabuno_my_task"]);
    EXPECT_EQ(record["dayCreateTime"], "Saturday, 2026-1-31");
    // Progress on both lists, as an evening's play leaves it.
    record["day"]["use_props_3"]["cur"] = 2;
    record["achieve"]["clear_50"]["cur"] = 7;
    seedStore({{"rabuno_my_task", record.dump()}});

    ASSERT_EQ(runAt("2026-01-31T23:59", std::string(kHome) + "at 151 quit\n"), 0);
    auto tasks = program_test::taskCounts(dumpedStore()["rabuno_my_task"]);
    EXPECT_EQ(tasks["day/use_props_3"], 2) << "the same day keeps its count";
    EXPECT_EQ(tasks["day/login"], 1);

    ASSERT_EQ(runAt("2026-02-01T00:01", std::string(kHome) + "at 151 quit\n"), 0);
    const auto next = dumpedStore()["rabuno_my_task"];
    tasks = program_test::taskCounts(next);
    EXPECT_EQ(tasks["day/use_props_3"], 0) << "a new day's list";
    EXPECT_EQ(tasks["day/login"], 1) << "counted again on the new day";
    EXPECT_EQ(tasks["achieve/clear_50"], 7) << "achievements run on";
    EXPECT_EQ(nlohmann::json::parse(next)["dayCreateTime"], "Sunday, 2026-2-1");
}

TEST_F(PinnedClockProgram, TheCalendarTurnsToTheNewMonthWithItsOwnDays) {
    struct Case {
        std::string moment, month;
        int days;
    };
    for (const Case& c : {Case{"2026-01-31T22:00", "2026-1", 31}, Case{"2026-02-01T09:00", "2026-2", 28},
                          Case{"2028-02-29", "2028-2", 29}}) {
        SCOPED_TRACE(c.moment);
        ASSERT_EQ(runAt(c.moment, std::string(kHome) +
                                      "at 160 tap Canvas/btns/btnSign\nat 220 expect Canvas/signPage\n"
                                      "at 221 quit\n"),
                  0);
        auto store = dumpedStore();
        EXPECT_EQ(store["rabuno_sign_create_time"], c.month);
        EXPECT_EQ(nlohmann::json::parse(store["target_mode_day_level_new"]).size(),
                  static_cast<size_t>(c.days));
        int cells = 0;
        const auto tree = nlohmann::json::parse(std::ifstream(treeFile()));
        for (const auto& object : tree["objects"]) {
            const std::string path = object["path"];
            cells += path.rfind("Canvas/signPage/panel/days/", 0) == 0 &&
                     path.find('/', sizeof("Canvas/signPage/panel/days/") - 1) == std::string::npos;
        }
        EXPECT_EQ(cells, c.days);
    }
}

TEST_F(PinnedClockProgram, AWeekOfCheckInsFillsTheSevenDaysAndTheEighthStartsAgain) {
    const std::string checkIn =
        "at 3 tap Canvas/Buttons/BtnCheckin\nat 30 tap Canvas/CheckPanel/Window/Cells/Day";
    // One check-in a day from the 28th of January to the 3rd of February, across the month's end.
    const char* days[] = {"2026-01-28", "2026-01-29", "2026-01-30", "2026-01-31",
                          "2026-02-01", "2026-02-02", "2026-02-03"};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(days[k]);
        ASSERT_EQ(runAt(days[k], checkIn + std::to_string(k + 1) + "\nat 40 quit\n", "Framework"), 0);
        EXPECT_EQ(dumpedStore()["VoskarSDKcheckinData_checkCount"], std::to_string(k + 1));
    }
    // A second tap on the same day pays nothing.
    const std::string gold = dumpedStore()["Key_Gold"];
    ASSERT_EQ(runAt("2026-02-03T20:00", checkIn + "7\nat 40 quit\n", "Framework"), 0);
    EXPECT_EQ(dumpedStore()["Key_Gold"], gold);
    ASSERT_EQ(runAt("2026-02-04", checkIn + "1\nat 40 quit\n", "Framework"), 0);
    EXPECT_EQ(dumpedStore()["VoskarSDKcheckinData_checkCount"], "1") << "a fresh week";
}

}  // namespace
