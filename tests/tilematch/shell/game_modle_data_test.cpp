/*
 * Checks the play allowance and unlock records of the two extra modes, CONSUME and BATTLE. Each
 * mode has one JSON record in the preferences, under the game name followed by its field name, and
 * the rules read and rewrite that record. A won level goes in through freshLevel, which stores the
 * level and decides which modes are open, while changeNumByType spends or adds plays. Records are
 * dated, so the tests hold the clock at a set noon and write records of today or yesterday
 * directly.
 */
#include "tilematch/shell/game_modle_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../../framework/framework_fixture.h"
#include "engine/prefs/preferences.h"
#include "framework/time_tool.h"
#include "tilematch/shell/level_data.h"

namespace {

using Type = ZaPi_ENUM_GameType;

// The helpers reach the records from two sides: stored and store go straight to the preferences,
// so they check the saved form itself, while record reads through the class under test.
class TileExtraModes : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        ZaPi_LevelData::setTables(zapi::LevelTables({{1, 1, 30, 10}, {2, 2, 45, 25}}, {}));
        ZaPi_GameModleData::Init();
        // Noon keeps the moment 24 hours earlier well inside the previous calendar day. The value
        // is in seconds, as the records keep it, while the clock override takes milliseconds,
        // hence the factor of 1000.
        today = eng::unixSecondsFromLocal({2026, 3, 10, 12, 0, 0});
        eng::setClockOverride(today * 1000);
    }
    static nlohmann::json stored(const char* field) {
        return nlohmann::json::parse(eng::preferences().getString(std::string("ZaPi") + field));
    }
    // Writes the members under the same names the class uses, so a test can start from a record
    // that no sequence of calls on a fixed clock would produce, such as yesterday's.
    static void store(const char* field, const ZaPi_consumeAndBattleState& s) {
        nlohmann::json j = {{"residueNum", s.residueNum},
                            {"time", s.time},
                            {"totleNum", s.totleNum},
                            {"gameGetNum", s.gameGetNum},
                            {"unlockCondition", s.unlockCondition}};
        eng::preferences().setString(std::string("ZaPi") + field, j.dump());
    }
    static ZaPi_consumeAndBattleState record(Type type) {
        return ZaPi_GameModleData::readState(ZaPi_GameModleData::getModleInfoByType(type), false);
    }
    std::int64_t today = 0;
};

TEST_F(TileExtraModes, TheFirstWonLevelWritesBothRecordsAndReportsTheModesItOpens) {
    struct Case {
        int dotLevel;
        std::vector<Type> opened;
    };
    // Level 12 opens CONSUME alone and level 45 opens BATTLE as well, so 45 is covered as a level
    // that is already enough.
    for (const Case& c : {Case{1, {Type::CONSUME}}, Case{12, {Type::CONSUME}},
                          Case{45, {Type::CONSUME, Type::BATTLE}}, Case{60, {Type::CONSUME, Type::BATTLE}}}) {
        SCOPED_TRACE(c.dotLevel);
        // Without this the record of the previous case would remain, and freshLevel would report
        // only what changed since then.
        eng::preferences().deleteAll();
        EXPECT_EQ(ZaPi_GameModleData::freshLevel(c.dotLevel), c.opened);
        const nlohmann::json expected = {{"residueNum", 3},
                                         {"time", today},
                                         {"totleNum", 3},
                                         {"gameGetNum", 0},
                                         {"unlockCondition", {c.dotLevel}}};
        EXPECT_EQ(stored("consumeState"), expected);
        // The BATTLE record is written even for levels 1 and 12, which do not open that mode.
        // Having a record therefore does not mean a mode is unlocked.
        EXPECT_EQ(stored("battleState"), expected);
    }
    EXPECT_EQ(ZaPi_GameModleData::unlockMessage({Type::CONSUME, Type::BATTLE}), "恭喜解锁快消玩法和对战玩法");
}

TEST_F(TileExtraModes, AReplayedLowerLevelClosesTheBattleModeAgainAndSaysSo) {
    ZaPi_GameModleData::freshLevel(50);
    EXPECT_TRUE(ZaPi_GameModleData::judgeUnlock(Type::BATTLE));
    // The result lists modes whose lock state changed, in either direction: going from 50 to 12
    // reports BATTLE because it closed, and going on to 13 changes nothing. A caller cannot take a
    // reported mode as an opened one without asking judgeUnlock.
    EXPECT_EQ(ZaPi_GameModleData::freshLevel(12), std::vector<Type>{Type::BATTLE});
    EXPECT_FALSE(ZaPi_GameModleData::judgeUnlock(Type::BATTLE));
    EXPECT_TRUE(ZaPi_GameModleData::judgeUnlock(Type::CONSUME));
    EXPECT_TRUE(ZaPi_GameModleData::freshLevel(13).empty());
}

TEST_F(TileExtraModes, AnUnknownTypeLogsAndAnswersAZeroRecord) {
    // 7 is no member of the enum. The lookup still returns a usable record of zeros, so callers
    // get a locked mode and not a failure.
    ZaPi_gameModleConfig none = ZaPi_GameModleData::getModleInfoByType(static_cast<Type>(7));
    EXPECT_TRUE(warned("getModleInfoByType 查找失败"));
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.timesEveryDay, 0);
    EXPECT_TRUE(none.name.empty());
    EXPECT_TRUE(none.storageField.empty());
    EXPECT_TRUE(none.unlockConditionType.empty());
    EXPECT_FALSE(ZaPi_GameModleData::judgeUnlock(static_cast<Type>(7)));
}

TEST_F(TileExtraModes, PlaysAreSpentFromTheDaysAllowanceFirstAndANewDayRefillsIt) {
    const std::int64_t yesterday = today - 24 * 3600;
    struct Case {
        const char* what;
        bool hasRecord;
        ZaPi_consumeAndBattleState before;
        int num;
        int residueAfter, gainedAfter;
    };
    // The record values are plays left, time, daily total, extra plays gained and unlock levels.
    // On a new day the plays left go back to 3 before the change, so 0 with -1 ends at 2. Gains go
    // to the extra plays, which survive the day change, and are spent only when the day's plays
    // are at 0. Without a record the gain lands on the day's plays instead: 3 + 1 = 4, with 0
    // extra.
    const Case cases[] = {
        {"spend on a new day with none left", true, {0, yesterday, 3, 0, {5}}, -1, 2, 0},
        {"gain on a new day", true, {0, yesterday, 3, 2, {5}}, 1, 3, 3},
        {"first gain", true, {1, today, 3, 0, {5}}, 2, 1, 2},
        {"spend today", true, {2, today, 3, 0, {5}}, -1, 1, 0},
        {"spend an extra play when today's are gone", true, {0, today, 3, 2, {5}}, -1, 0, 1},
        {"gain without a record", false, {}, 1, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::preferences().deleteAll();
        if (c.hasRecord) store("battleState", c.before);
        // The counter has to be in place before the change, since it counts the events raised from
        // here on; one change must raise exactly one.
        int* raised = countEvent(ZaPi_GameModleData::ON_GAMERESUDIE_CHANGE);
        ZaPi_GameModleData::changeNumByType(Type::BATTLE, c.num);
        ZaPi_consumeAndBattleState after = record(Type::BATTLE);
        EXPECT_EQ(after.residueNum, c.residueAfter);
        EXPECT_EQ(after.gameGetNum, c.gainedAfter);
        // A record from yesterday has to be restamped along with its refill, or the next change
        // today would refill it again.
        EXPECT_TRUE(VoskarSDK_TimeTool::IsSameDay(after.time, today));
        EXPECT_EQ(after.unlockCondition, c.hasRecord ? c.before.unlockCondition : std::vector<int>{1});
        EXPECT_EQ(*raised, 1);
    }
}

TEST_F(TileExtraModes, TheCountersReadWithoutWriting) {
    EXPECT_EQ(ZaPi_GameModleData::getNumByTypeToday(Type::CONSUME), 3);
    EXPECT_EQ(ZaPi_GameModleData::getNumByTypeGet(Type::CONSUME), 0);
    // Both reads above answered from defaults; neither may create the record as a side effect.
    EXPECT_FALSE(eng::preferences().hasKey("ZaPiconsumeState"));
    // The 1 play left belongs to yesterday, so today's count reads as the full 3, while the 2
    // extra plays carry over. With today's date the same record reads as 1.
    store("consumeState", {1, today - 24 * 3600, 3, 2, {9}});
    EXPECT_EQ(ZaPi_GameModleData::getNumByTypeToday(Type::CONSUME), 3) << "yesterday's count is not today's";
    EXPECT_EQ(ZaPi_GameModleData::getNumByTypeGet(Type::CONSUME), 2);
    store("consumeState", {1, today, 3, 2, {9}});
    EXPECT_EQ(ZaPi_GameModleData::getNumByTypeToday(Type::CONSUME), 1);
}

}  // namespace
