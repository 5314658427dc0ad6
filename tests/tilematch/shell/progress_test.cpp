/*
 * Covers the stored level progress: ZaPi_writeConfigManager writes stars and openings,
 * ZaPi_LevelData reads them back through static methods, and the preferences store joins the two.
 * Some tests put JSON straight into the store to reach a late or damaged state without playing up
 * to it. The progress keys start with the game name, so SetUp sets that name before anything is
 * read or written.
 */
#include <gtest/gtest.h>

#include "../../framework/framework_fixture.h"
#include "engine/core/world.h"
#include "framework/storage_mgr.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/write_config_manager.h"

namespace {

class TileProgress : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        // The tests rely on these two rows giving map 1 ten levels and map 2 fifteen.
        ZaPi_LevelData::setTables(zapi::LevelTables({{1, 1, 30, 10}, {2, 2, 45, 25}}, {}));
    }
    // The writer as the module start makes it: its first-run step runs when it is created.
    ZaPi_writeConfigManager& writer() {
        // Only the first call creates the component, but each call steps the world one frame, so
        // the first-run step is over before the pointer is used.
        if (!writer_) writer_ = world.createObject("writer")->addComponent<ZaPi_writeConfigManager>();
        world.step(1 / 60.f);
        return *writer_;
    }
    std::string stored(const char* key) { return eng::preferences().getString(std::string("ZaPi") + key); }

    ZaPi_writeConfigManager* writer_ = nullptr;
};

TEST_F(TileProgress, AFreshInstallOpensTheFirstLevelOfTheFirstMap) {
    writer();
    EXPECT_EQ(ZaPi_LevelData::getNestLevelAndMap(), (ZaPi_LevelAndMap{1, 1}));
    // -1 in both fields means that no level has been won yet; the next level is then level 1 of
    // map 1.
    EXPECT_EQ(ZaPi_LevelData::readCurrentLevel(), (ZaPi_LevelAndMap{-1, -1}));
    EXPECT_TRUE(ZaPi_LevelData::judgeLevelIsOpen(1, 1));
    EXPECT_FALSE(ZaPi_LevelData::judgeLevelIsOpen(2, 1));
    EXPECT_TRUE(ZaPi_LevelData::judgeMapIsOpen(1));
    EXPECT_FALSE(ZaPi_LevelData::judgeMapIsOpen(2));
    EXPECT_EQ(ZaPi_LevelData::readMapStar(-1), 0);
    EXPECT_EQ(stored("OpenInfo"), R"({"1":true})");
    EXPECT_EQ(stored("FirstToGame"), "1");
}

TEST_F(TileProgress, WinningAMapsLastLevelOpensTheNextMap) {
    writer();
    for (int level = 1; level <= 9; ++level) writer().writeStar(level, 1, 1);
    writer().writeStar(10, 1, 2);
    EXPECT_EQ(ZaPi_LevelData::readCurrentLevel(), (ZaPi_LevelAndMap{10, 1}));
    // Nine levels with 1 star and one with 2 make 9 + 2 = 11. The query with -1 gives the same sum
    // while only map 1 has stars.
    EXPECT_EQ(ZaPi_LevelData::readMapStar(1), 11);
    EXPECT_EQ(ZaPi_LevelData::readMapStar(-1), 11);
    EXPECT_TRUE(ZaPi_LevelData::judgeMapIsOpen(2));
    EXPECT_TRUE(ZaPi_LevelData::judgeLevelIsOpen(1, 2));
    // Being open and having stars are separate: level 1 of map 2 is open with 0 stars.
    EXPECT_EQ(ZaPi_LevelData::readLevelStar(1, 2), 0);
    EXPECT_EQ(ZaPi_LevelData::getNestLevelAndMap(), (ZaPi_LevelAndMap{1, 2}));
}

TEST_F(TileProgress, ReplaysAddOnlyBetterStarsAndOpenNothing) {
    writer();
    writer().writeStar(1, 1, 2);
    writer().writeStar(2, 1, 1);
    const auto opened = stored("OpenInfo");
    writer().writeStar(1, 1, 1);  // fewer: nothing changes
    EXPECT_EQ(ZaPi_LevelData::readLevelStar(1, 1), 2);
    writer().writeStar(1, 1, 3);  // more: only the difference
    EXPECT_EQ(ZaPi_LevelData::readLevelStar(1, 1), 3);
    // Level 1 rose from 2 to 3 and level 2 has 1, so the map goes from 3 to 4. Adding the full new
    // result would give 6.
    EXPECT_EQ(ZaPi_LevelData::readMapStar(1), 4);
    EXPECT_EQ(ZaPi_LevelData::readMapStar(-1), 4);
    EXPECT_EQ(stored("OpenInfo"), opened);
    // The replay of level 1 does not pull the furthest level back from 2.
    EXPECT_EQ(ZaPi_LevelData::readCurrentLevel(), (ZaPi_LevelAndMap{2, 1}));
}

TEST_F(TileProgress, TheLastLevelOfTheLastMapStaysTheNextLevel) {
    writer();
    // Sets the furthest level directly, so that winning level 15 counts as a new win without
    // playing the 24 levels before it.
    eng::preferences().setString("ZaPicurrentLevel", R"({"level":14,"mapID":2})");
    writer().writeStar(15, 2, 3);
    EXPECT_EQ(ZaPi_LevelData::getNestLevelAndMap(), (ZaPi_LevelAndMap{15, 2}));
}

TEST_F(TileProgress, AMapWithAFalseEntryStillCountsAsOpen) {
    writer();
    eng::preferences().setString("ZaPiOpenMapInfo", R"({"2":false})");
    // What counts is that the key "2" is present, not the value stored under it.
    EXPECT_TRUE(ZaPi_LevelData::judgeMapIsOpen(2));
}

TEST_F(TileProgress, ProgressSavedBeforeTheFirstRunFlagIsOpenedUpToTheFurthestLevel) {
    // Stored before the writer exists, because its first-run step must find this record. Level 10
    // is the last of map 1, so the openings run on to level 1 of map 2 and stop there.
    eng::preferences().setString("ZaPicurrentLevel", R"({"level":10,"mapID":1})");
    writer();
    for (int level = 1; level <= 10; ++level)
        EXPECT_TRUE(ZaPi_LevelData::judgeLevelIsOpen(level, 1)) << level;
    EXPECT_TRUE(ZaPi_LevelData::judgeLevelIsOpen(1, 2));
    EXPECT_FALSE(ZaPi_LevelData::judgeLevelIsOpen(2, 2));
    EXPECT_TRUE(ZaPi_LevelData::judgeMapIsOpen(2));
}

TEST_F(TileProgress, DamagedRecordsReadAsTheirDefaultsAndTheRestOfTheStoreIsKept) {
    writer();
    // Two kinds of damage: text that does not parse, and valid JSON of the wrong shape, an array
    // in place of an object.
    eng::preferences().setString("ZaPistarInfo", "{not json");
    eng::preferences().setString("ZaPicurrentLevel", "[1,2]");
    eng::preferences().setString("Key_Gold", "250");
    EXPECT_EQ(ZaPi_LevelData::readLevelStar(1, 1), 0);
    EXPECT_EQ(ZaPi_LevelData::getNestLevelAndMap(), (ZaPi_LevelAndMap{1, 1}));
    writer().writeStar(1, 1, 2);
    EXPECT_EQ(ZaPi_LevelData::readLevelStar(1, 1), 2);
    EXPECT_EQ(eng::preferences().getString("Key_Gold"), "250");
}

TEST_F(TileProgress, PlayedLevelsAndTheStarAnimationFlagRoundTrip) {
    // No writer is created in this test, so the defaults 0 and 1 come from the readers and not
    // from a first-run step.
    EXPECT_EQ(ZaPi_LevelData::GetHaveNoPlayLevel(), 0);
    ZaPi_LevelData::SetHaveNoPlayLevel(12);
    EXPECT_EQ(ZaPi_LevelData::GetHaveNoPlayLevel(), 12);
    EXPECT_EQ(ZaPi_LevelData::GetUnlockNewLevelInfo().dotLevel, 1);
    ZaPi_LevelData::SetUnlockNewLevelInfo({7, false});
    EXPECT_EQ(ZaPi_LevelData::GetUnlockNewLevelInfo().dotLevel, 7);
    EXPECT_FALSE(ZaPi_LevelData::GetUnlockNewLevelInfo().isShow);
}

}  // namespace
