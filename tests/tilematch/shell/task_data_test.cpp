/*
 * Tests what is kept from day to day: the daily and cumulative task lists, the seven-day check-in
 * and the guide flags, and also the authors' file writer. ZaPi_TaskData builds and stores the
 * lists; ZaPi_TaskManager counts actions into them and reports through hooks, which the fixture
 * replaces with recorders. The date comes from a clock override, so a test changes the day with
 * dayOn and then builds the lists or starts the check-in again. The task tests call buildLists
 * before they count.
 */
#include "tilematch/shell/task_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../framework/framework_fixture.h"
#include "engine/sys/data_folder.h"
#include "framework/check_data.h"
#include "framework/storage_mgr.h"
#include "tilematch/rules/check_in.h"
#include "tilematch/shell/authoring_tools.h"
#include "tilematch/shell/guide_flags.h"

namespace {

// Joins the list's letter and the action number: 'd' and 5 give "d5".
std::string taskId(char list, int action) {
    std::string id(1, list);
    id += std::to_string(action);
    return id;
}

// Noon by default, well away from midnight, where a small shift in local time could change the
// date. The factor 1000 turns seconds into the milliseconds the clock override takes.
std::int64_t localMillis(int year, int month, int day, int hour = 12) {
    eng::LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    return eng::unixSecondsFromLocal(t) * 1000;
}

class TileTaskStore : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        // The hooks are static. Emptying them keeps one a test has set, such as badgesChanged with
        // its reference to a local counter, from being called in the next test.
        ZaPi_TaskManager::hooks = {};
        ZaPi_TaskManager::hooks.toast = [this](const std::string& text, float delay) {
            toasts.push_back({text, delay});
        };
        ZaPi_TaskManager::hooks.describe = [](const std::string& key, int target) {
            return key + ":" + std::to_string(target);
        };
        // One daily and one cumulative task for each action, so every action shows what it counts.
        ZaPi_TaskData::taskData.clear();
        // Daily tasks need 3 and cumulative ones 5, so a count of 3 finishes the daily task of an
        // action and leaves the cumulative one open.
        for (int action = 1; action <= 8; ++action) {
            ZaPi_TaskData::taskData.push_back(
                {taskId('d', action), zapi::kDailyTask, action, 3, 0, false, {{4, 10}}});
            ZaPi_TaskData::taskData.push_back(
                {taskId('c', action), zapi::kCumulativeTask, action, 5, 0, false, {{2, 1}}});
        }
        dayOn(2026, 12, 29);
    }
    void dayOn(int year, int month, int day) { eng::setClockOverride(localMillis(year, month, day)); }
    // Returns a pointer to a copy held in the fixture, so it outlives the list just read. The next
    // call that finds a task overwrites the copy, so use the result before calling again.
    const ZaPi_TaskInfo* daily(const std::string& id) {
        for (const auto& t : ZaPi_TaskData::readDaily().arr)
            if (t.ID == id) return &(kept = t);
        return nullptr;
    }
    int cumulativeCount(const std::string& id) {
        for (const auto& t : ZaPi_TaskData::readCumulative())
            if (t.ID == id) return t.currentNum;
        // -1 tells a task that is not in the list from one that stands at 0.
        return -1;
    }
    std::string stored(const char* key) { return eng::preferences().getString(std::string("ZaPi") + key); }

    struct Toast {
        std::string text;
        float delay;
    };
    std::vector<Toast> toasts;
    ZaPi_TaskInfo kept;
};

TEST_F(TileTaskStore, EachActionCountsItsOwnTasksInBothLists) {
    ZaPi_TaskData::buildLists();
    ASSERT_EQ(ZaPi_TaskData::readDaily().arr.size(), 4u);  // d1..d4 today
    for (int action = 1; action <= 8; ++action) ZaPi_TaskManager::GetInstance().doOperate(action, 1);
    for (int action = 1; action <= 8; ++action) EXPECT_EQ(cumulativeCount(taskId('c', action)), 1) << action;
    for (const auto& task : ZaPi_TaskData::readDaily().arr) EXPECT_EQ(task.currentNum, 1) << task.ID;
    // With 1 of 3 and 1 of 5 no task is complete, so there is nothing to claim.
    EXPECT_FALSE(ZaPi_TaskManager::GetInstance().JudgeAwardCanGet(0));
}

TEST_F(TileTaskStore, CompletingADailyAndACumulativeTaskToastsTwiceAndOpensTheirClaims) {
    ZaPi_TaskData::buildLists();
    int badges = 0;
    ZaPi_TaskManager::hooks.badgesChanged = [&] { ++badges; };
    auto& tasks = ZaPi_TaskManager::GetInstance();
    // doOperate returns true only if the call completes a task: c6 stands at 2 of 5 here and
    // reaches 5 with the next call. The third argument comes back as the toast's delay.
    EXPECT_FALSE(tasks.doOperate(6, 2, 1));
    EXPECT_EQ(badges, 0);
    EXPECT_TRUE(tasks.doOperate(6, 3, 1));  // d6 is not in today's four: c6 only
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "todayExpendCube:5");
    EXPECT_EQ(toasts[0].delay, 1);
    EXPECT_TRUE(tasks.doOperate(1, 3));
    EXPECT_EQ(toasts.size(), 2u);  // d1 at 3 of 3, c1 still at 3 of 5
    // The badge hook ran once for each of the two completing calls and not for the first call,
    // which completed nothing.
    EXPECT_EQ(badges, 2);
    // 1 asks about the daily list and 2 about the cumulative one. Claiming d1 below closes the
    // first, and after c6 is claimed too, the query with 0 finds nothing left.
    EXPECT_TRUE(tasks.JudgeAwardCanGet(1));
    EXPECT_TRUE(tasks.JudgeAwardCanGet(2));
    EXPECT_FALSE(tasks.JudgeAwardCanGet(3));
    tasks.achieveTask("d1");
    EXPECT_TRUE(daily("d1")->isAchieve);
    EXPECT_FALSE(tasks.JudgeAwardCanGet(1));
    tasks.achieveTask("c6");
    EXPECT_FALSE(tasks.JudgeAwardCanGet(0));
    EXPECT_FALSE(tasks.doOperate(6, 5));  // a claimed task counts no more
    EXPECT_EQ(cumulativeCount("c6"), 5);
}

TEST_F(TileTaskStore, TheDailyListStartsAgainOnTheNextDateAndNotOnTheSameDay) {
    ZaPi_TaskData::buildLists();
    ZaPi_TaskManager::GetInstance().doOperate(2, 2);
    ZaPi_TaskData::buildLists();  // a second start the same day
    EXPECT_EQ(daily("d2")->currentNum, 2);
    dayOn(2026, 12, 30);
    ZaPi_TaskData::buildLists();
    ASSERT_NE(daily("d5"), nullptr);  // the unseen four
    EXPECT_EQ(daily("d2"), nullptr);
    EXPECT_EQ(cumulativeCount("c2"), 2);  // lifetime tasks keep their counts
    dayOn(2027, 1, 30);                   // the same day of the month, another date
    ZaPi_TaskData::buildLists();
    EXPECT_EQ(daily("d5"), nullptr);
    // The build date holds year, month and day as one number: 2027 * 10000 + 1 * 100 + 30. The day
    // alone would be 30 for both builds, and the list would not start again.
    EXPECT_EQ(ZaPi_TaskData::readDaily().buildDate, 20270130);
}

TEST_F(TileTaskStore, ADamagedRecordIsBuiltAgainWithALogLineAndTheRestOfTheStoreKept) {
    ZaPi_TaskData::buildLists();
    ZaPi_TaskManager::GetInstance().doOperate(5, 2);
    // Only the daily record is cut off. The cumulative list is stored apart from it, so c5 keeps
    // its count of 2.
    eng::preferences().setString("ZaPicurrentNormalTaskArr", "{\"arr\":[7");
    eng::preferences().setString("ZaPiOpenInfo", R"({"1":true})");
    ZaPi_TaskData::buildLists();
    EXPECT_TRUE(warned("ZaPicurrentNormalTaskArr"));
    EXPECT_EQ(ZaPi_TaskData::readDaily().arr.size(), 4u);
    EXPECT_EQ(cumulativeCount("c5"), 2);
    EXPECT_EQ(stored("OpenInfo"), R"({"1":true})");
}

TEST_F(TileTaskStore, TheCheckInWalksSevenDaysPausesOnAMissedDayAndStartsAgain) {
    struct Day {
        int date;       // December 2026, then January 2027 past 31
        int dueDay;     // the day the panel shows due
        int coinsPaid;  // the reward of that day (0: props)
    };
    // December 4 is missing: the due day goes from 3 on December 3 to 4 on December 5 instead of
    // falling back to 1. The claim after day 7 is day 1 again.
    const std::vector<Day> days = {{1, 1, 10}, {2, 2, 0},  {3, 3, 30},  {5, 4, 50},
                                   {6, 5, 60}, {7, 6, 70}, {8, 7, 100}, {9, 1, 10}};
    // A fixed seed makes the rewards the same on each run.
    eng::Random random(3);
    for (const auto& d : days) {
        dayOn(2026, 12, d.date);
        // Run again for each date, as at an app start, so that the claimed state is worked out for
        // the new day.
        VoskarSDK_CheckData::OnInit();
        EXPECT_FALSE(VoskarSDK_CheckData::isCheckToday) << d.date;
        EXPECT_EQ(VoskarSDK_CheckData::GetTodayNum(), d.dueDay) << d.date;
        // Days count from 1 and the array from 0, so day 4 is at index 3.
        EXPECT_EQ(VoskarSDK_CheckData::checkStatue[d.dueDay - 1], VoskarSDK_CHECK_IN_STATE::CHECKING);
        EXPECT_TRUE(VoskarSDK_CheckData::Checkin());
        EXPECT_FALSE(VoskarSDK_CheckData::Checkin()) << "a second claim the same day";
        EXPECT_EQ(zapi::checkInPayment(d.dueDay, 1, random).coins, d.coinsPaid);
    }
    // The stored count starts again with the round: after eight claims it is 1, not 8.
    EXPECT_EQ(stored("checkinData_checkCount"), "1");
}

TEST_F(TileTaskStore, AFingerGuideRunsUntilItsFlagIsStoredOnce) {
    EXPECT_EQ(ZaPi_GuideFlags::levelGuide(1, 1), ZaPi_ENUM_GuideType::OPERATE);
    EXPECT_EQ(ZaPi_GuideFlags::levelGuide(1, 3), ZaPi_ENUM_GuideType::HINT);
    // Each guide has its own flag: marking OPERATE ends the guide of level 1 and leaves HINT on
    // level 3 running.
    ZaPi_GuideFlags::markDone(ZaPi_ENUM_GuideType::OPERATE);
    EXPECT_EQ(stored("guide_0"), "1");
    EXPECT_EQ(ZaPi_GuideFlags::levelGuide(1, 1), ZaPi_ENUM_GuideType::NONE);
    EXPECT_EQ(ZaPi_GuideFlags::levelGuide(1, 3), ZaPi_ENUM_GuideType::HINT);
}

TEST_F(TileTaskStore, TheAuthorsTextWriterStaysInTheDataFolder) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tile_writer_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    eng::setDataFolderOverride(folder);
    // The folder was removed above, so Save has to create both it and "maps" on the way.
    EXPECT_TRUE(ZaPi_ShowInEditor::Save("[1]", "maps/pos.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "maps/pos.txt"));
    // The ".." would lead out of the data folder. Save must return false and also leave no file
    // beside the folder, which the next line checks.
    EXPECT_FALSE(ZaPi_ShowInEditor::Save("x", "../escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escaped.txt"));
    eng::setDataFolderOverride({});
    std::filesystem::remove_all(folder);
}

}  // namespace
