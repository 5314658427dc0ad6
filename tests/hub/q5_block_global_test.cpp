/*
 * Exercises the hub's shared records through their static functions: tasks, props, flags and the
 * monthly challenge levels. Each lives as JSON text in the preferences, so tests plant or read
 * that text directly to check the stored form, and go through the functions to check behaviour.
 * Reads can also write: asking for a task record or the month's levels creates and stores them
 * when they are absent or out of date. The last test needs no fixture, as it covers only the
 * conversion between text and record.
 */
#include "hub/q5_block_global.h"

#include "engine/sys/clock.h"
#include "hub/block_mode_links.h"
#include "hub/hub_prefs.h"
#include "tests/hub/hub_state_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Tasks = HubStateTest;

TEST_F(Tasks, FirstRecordHasLoginAtOneAndEveryOtherEntryAtZeroAndIsStored) {
    // Loading the configuration and calling init in SetUp store nothing; the record is first
    // written by getMyTask below.
    ASSERT_TRUE(hub_prefs::getString(Q5_BLOCK_Global::localKey::MY_TASK).empty());
    auto record = Q5_BLOCK_Global::getMyTask();
    ASSERT_TRUE(record);
    ASSERT_EQ(record->day.size(), 4u);
    EXPECT_EQ(record->day[0].first, "login");
    EXPECT_EQ(record->day[0].second.cur, 1);
    for (size_t i = 1; i < record->day.size(); ++i) EXPECT_EQ(record->day[i].second.cur, 0);
    EXPECT_EQ(record->achieve.size(), 3u);
    // The whole text is compared, so member order matters: entries follow the configuration, and
    // dayCreateTime comes last with the pinned day.
    EXPECT_EQ(
        hub_prefs::getString(Q5_BLOCK_Global::localKey::MY_TASK),
        R"({"day":{"login":{"times":1,"cur":1,"geted":false},"cost_coin_800":{"times":800,"cur":0,"geted":false},)"
        R"("use_props_3":{"times":3,"cur":0,"geted":false},"hidden_task":{"times":2,"cur":0,"geted":false}},)"
        R"("achieve":{"clear_10":{"times":10,"cur":0,"geted":false},"clear_50":{"times":50,"cur":0,"geted":false},)"
        R"("sign_times_5":{"times":5,"cur":0,"geted":false}},"dayCreateTime":"day-1"})");
}

TEST_F(Tasks, ANewDayRebuildsTheDayListAndKeepsAchievements) {
    Q5_BLOCK_Global::addTaskNum("day", "use_props_3", 2);
    Q5_BLOCK_Global::addTaskNumBat("achieve", "clear_", 4);
    // The stored record still says "day-1", so the next read rebuilds the day list: use_props_3
    // falls from 2 to 0 and login starts at 1 again, while clear_10 keeps its 4.
    today_ = "day-2";
    EXPECT_EQ(dayEntry("use_props_3").cur, 0);
    EXPECT_EQ(dayEntry("login").cur, 1);
    EXPECT_EQ(achieveEntry("clear_10").cur, 4);
}

TEST_F(Tasks, ProgressIsCappedAtTheTargetAndBatchesMatchByContainedText) {
    struct Case {
        const char* list;
        const char* key;
        bool batch;
        int add;
        const char* checked;
        int expected;
    };
    // With a target of 3, adding 5 stores 3. The batch "clear_" adds 30 to both achievements,
    // which gives 10 of 10 and 30 of 50. An unknown id changes nothing, so login keeps its initial
    // 1.
    const Case cases[] = {
        {"day", "use_props_3", false, 5, "use_props_3", 3},
        {"day", "use_props", false, 1, "use_props_3", 0},  // exact ids only
        {"day", "use_props", true, 1, "use_props_3", 1},   // contained text
        {"achieve", "clear_", true, 30, "clear_10", 10},
        {"achieve", "clear_", true, 30, "clear_50", 30},
        {"day", "no_such_task", false, 5, "login", 1},
    };
    for (const auto& c : cases) {
        // Makes each case start from a freshly built record; otherwise use_props_3 would still be
        // at 3 from the first row.
        eng::preferences().deleteAll();
        if (c.batch)
            Q5_BLOCK_Global::addTaskNumBat(c.list, c.key, c.add);
        else
            Q5_BLOCK_Global::addTaskNum(c.list, c.key, c.add);
        auto entry = std::string(c.list) == "day" ? dayEntry(c.checked) : achieveEntry(c.checked);
        EXPECT_EQ(entry.cur, c.expected) << c.key << " -> " << c.checked;
    }
}

TEST_F(Tasks, ClaimableTasksCountOnlyWhenShown) {
    // Only "login" is finished at the start, and it is shown.
    EXPECT_TRUE(Q5_BLOCK_Global::getIsCanGetTask("day"));
    EXPECT_TRUE(Q5_BLOCK_Global::setTaskGeted("day", "login"));
    // An empty list name asks about both lists. With login claimed, nothing finished is left in
    // either.
    EXPECT_FALSE(Q5_BLOCK_Global::getIsCanGetTask(""));
    // A finished task that this build does not show lights nothing.
    Q5_BLOCK_Global::addTaskNum("day", "hidden_task", 2);
    // This brings sign_times_5 to 5 of 5, but its isShow is false, so it must not light the marker
    // either.
    Q5_BLOCK_Global::addTaskNumBat("achieve", "sign_times_", 5);
    EXPECT_FALSE(Q5_BLOCK_Global::getIsCanGetTask(""));
    Q5_BLOCK_Global::addTaskNum("achieve", "clear_10", 10);
    EXPECT_TRUE(Q5_BLOCK_Global::getIsCanGetTask("achieve"));
    EXPECT_FALSE(Q5_BLOCK_Global::getIsCanGetTask("day"));
    // Claiming, unlike asking, needs a real list name: "" finds no entry to mark.
    EXPECT_FALSE(Q5_BLOCK_Global::setTaskGeted("", "login"));
}

TEST_F(Tasks, VisibilityFollowsTheModuleCodesOfTheBuild) {
    struct Case {
        const char* list;
        const char* id;
        bool shown;
    };
    const Case cases[] = {{"day", "login", true},        {"day", "cost_coin_800", true},
                          {"day", "use_props_3", true},  {"day", "hidden_task", false},
                          {"achieve", "clear_10", true}, {"achieve", "sign_times_5", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Q5_BLOCK_Global::checkTaskItemCanShow(c.list, c.id), c.shown) << c.id;
    // An id that is not configured counts as not shown.
    EXPECT_FALSE(Q5_BLOCK_Global::checkTaskItemCanShow("day", "nothing"));
}

TEST_F(Tasks, WithoutAConfigurationEveryTaskOperationIsQuiet) {
    // Puts the hub in the state before any configuration has loaded. Reads must then come back
    // empty or false, and addTaskNum must not store a record, as the last check confirms.
    Q5_BLOCK_Global::taskConfig.reset();
    EXPECT_FALSE(Q5_BLOCK_Global::getMyTask());
    Q5_BLOCK_Global::addTaskNum("day", "login", 1);
    EXPECT_FALSE(Q5_BLOCK_Global::getIsCanGetTask(""));
    EXPECT_FALSE(Q5_BLOCK_Global::checkTaskItemCanShow("day", "login"));
    EXPECT_TRUE(hub_prefs::getString(Q5_BLOCK_Global::localKey::MY_TASK).empty());
}

TEST_F(Tasks, UnreadableStoredRecordsAreRebuiltWithALogLine) {
    // The three texts fail in different ways: the first is not JSON, while the others are valid
    // JSON but not objects.
    for (const char* stored : {"{not json", "[1,2]", "42"}) {
        // Created anew for each text, so a line logged for an earlier one cannot satisfy the
        // check.
        eng::test::LogCapture log;
        hub_prefs::setString(Q5_BLOCK_Global::localKey::MY_TASK, stored);
        auto record = Q5_BLOCK_Global::getMyTask();
        ASSERT_TRUE(record) << stored;
        EXPECT_EQ(record->day.size(), 4u);
        EXPECT_FALSE(log.lines.empty()) << stored;
    }
    // Members of the wrong type read as their defaults.
    hub_prefs::setString(Q5_BLOCK_Global::localKey::MY_TASK,
                         R"({"day":{"login":{"times":"x","cur":1}},"achieve":{},"dayCreateTime":"day-1"})");
    EXPECT_EQ(dayEntry("login").times, 0);
    EXPECT_EQ(dayEntry("login").cur, 1);
}

using Records = HubStateTest;

TEST_F(Records, PropsNeverGoBelowZeroAndAMissingKeyIsStoredOnChange) {
    // The second argument is a change, and the result is the count after it: 0 + 2 gives 2, then 2
    // - 5 stops at 0. A change of 0 is a plain read, which is why "pliers" does not appear in the
    // stored text.
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("magnet", 2), 2);
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("magnet", -5), 0);
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("pliers", 0), 0);
    EXPECT_EQ(hub_prefs::getString(Q5_BLOCK_Global::localKey::PROPS), R"({"magnet":0})");
    hub_prefs::setString(Q5_BLOCK_Global::localKey::PROPS, "garbage");
    // An unreadable record counts as empty, so adding 1 gives 1.
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("magnet", 1), 1);
}

TEST_F(Records, FlagsReadFalseUntilSetAndSurviveABadRecord) {
    EXPECT_FALSE(Q5_BLOCK_Global::getBool("KAVU_game_guide"));
    Q5_BLOCK_Global::setBool("KAVU_game_guide", true);
    // A false flag is stored too, though it reads the same as one never set.
    Q5_BLOCK_Global::setBool("other", false);
    EXPECT_TRUE(Q5_BLOCK_Global::getBool("KAVU_game_guide"));
    EXPECT_EQ(hub_prefs::getString(Q5_BLOCK_Global::localKey::BOOL_RECORD),
              R"({"KAVU_game_guide":true,"other":false})");
    hub_prefs::setString(Q5_BLOCK_Global::localKey::BOOL_RECORD, "[");
    EXPECT_FALSE(Q5_BLOCK_Global::getBool("KAVU_game_guide"));
}

TEST_F(Records, PropPricesAreTheHubsTable) {
    EXPECT_EQ(Q5_BLOCK_Global::propConfig.at("singleCube").price, 50);
    EXPECT_EQ(Q5_BLOCK_Global::propConfig.at("pliers").price, 150);
    EXPECT_EQ(Q5_BLOCK_Global::propConfig.size(), 4u);
}

using Challenge = HubStateTest;

TEST_F(Challenge, AMonthsLevelsAreConsecutiveFromOneDrawAndStayForTheMonth) {
    auto levels = Q5_BLOCK_Global::getChallengeLevels();
    int days = Q5_BLOCK_Global::getTotalDayByThisMonth();
    ASSERT_EQ(static_cast<int>(levels.size()), days);
    int first = levels.front().second.level;
    // The first level is 450 plus a whole number of 30-level steps, from 0 to 150. With 2 steps it
    // is 510, and day 5 of that month plays level 514.
    EXPECT_EQ((first - 450) % 30, 0);
    EXPECT_GE(first, 450);
    EXPECT_LE(first, 450 + 150 * 30);
    for (int d = 1; d <= days; ++d) {
        EXPECT_EQ(levels[static_cast<size_t>(d - 1)].first, std::to_string(d));
        EXPECT_EQ(levels[static_cast<size_t>(d - 1)].second.level, first + d - 1);
    }
    EXPECT_EQ(hub_prefs::getString(Q5_BLOCK_Global::SIGN_CREATE_TIME), Q5_BLOCK_Global::currentMonthText());
    // The second call must return the stored map; a new draw would usually start at another level.
    EXPECT_EQ(Q5_BLOCK_Global::getChallengeLevels().front().second.level, first);
    // Another month's map is replaced.
    hub_prefs::setString(Q5_BLOCK_Global::SIGN_CREATE_TIME, "1999-1");
    // The old month stamp forces a new draw. It may land on the same first level by chance, so
    // only the stamp and the length are checked.
    auto fresh = Q5_BLOCK_Global::getChallengeLevels();
    EXPECT_EQ(hub_prefs::getString(Q5_BLOCK_Global::SIGN_CREATE_TIME), Q5_BLOCK_Global::currentMonthText());
    EXPECT_EQ(static_cast<int>(fresh.size()), days);
}

TEST_F(Challenge, TheOpenDayIsTheLatestNotWonUpToToday) {
    // The 10th of a 31-day month.
    eng::LocalDateTime tenth{2026, 1, 10, 12, 0, 0};
    // The override is in milliseconds, hence the factor of 1000. It also fixes the month for which
    // the levels are drawn.
    eng::setClockOverride(eng::unixSecondsFromLocal(tenth) * 1000);
    struct Case {
        std::vector<int> won;
        int expected;
    };
    // The search goes back from today, the 10th: if 10 is won it gives 9, and if 8 to 10 are won
    // it gives 7. With all ten won the answer is -1, as later days do not count.
    const Case cases[] = {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
                          {{10}, 9},
                          {{8, 9, 10}, 7},
                          {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -1},
                          {{}, 10}};
    for (const auto& c : cases) {
        eng::preferences().deleteAll();
        auto levels = Q5_BLOCK_Global::getChallengeLevels();
        // Marks the day in the local copy of the map, so nothing is stored until
        // setChallengeLevels writes it back.
        for (int d : c.won) hubFind(levels, std::to_string(d))->isGet = true;
        Q5_BLOCK_Global::setChallengeLevels(levels);
        EXPECT_EQ(Q5_BLOCK_Global::getCanSignChall(), c.expected);
    }
    // The fixture does not undo the clock, so leaving it set would pin the date for later tests.
    eng::setClockOverride(std::nullopt);
}

}  // namespace

namespace {

// A task record as the hub stores it mid-week (progress, a claim, an achievement done): read and written
// back it is the same text, so records written before the kit keep loading and saving unchanged.
TEST(TaskRecordCodec, AStoredRecordReadsAndWritesBackByteForByte) {
    // The day here is a long date text, not the fixture's "day-1"; it has to pass through
    // unchanged. Compact spacing and member order are part of the comparison.
    const std::string stored =
        R"({"day":{"login":{"times":1,"cur":1,"geted":true},"cost_coin_800":{"times":800,"cur":450,"geted":false}},)"
        R"("achieve":{"clear_10":{"times":10,"cur":10,"geted":true},"clear_50":{"times":50,"cur":17,"geted":false}},)"
        R"("dayCreateTime":"Tuesday, 2026-12-29"})";
    auto record = hub_records::taskRecordFrom(stored, "test");
    ASSERT_TRUE(record);
    EXPECT_EQ(hub_records::dump(hub_records::toJson(*record)), stored);
}

}  // namespace
