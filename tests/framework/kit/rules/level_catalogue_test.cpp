/*
 * Checks how a level number becomes a data file and an entry within it, how that file is fetched
 * through a reader the caller supplies, and how wins and scores become unlocked levels and stars.
 * A number that is refused carries its reason in refusal instead of a usable place. Each test
 * builds its own catalogue, so no state passes between them.
 */
#include "framework/kit/rules/level_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

// One row: a policy and a number going in, the expected place or refusal coming out.
struct LocateCase {
    kit::PastTheEnd past;
    long long number;
    int level;         // 0: refused
    const char* file;  // with the catalogue's pattern
    int entry;
    const char* refusal;  // a part of the refusal
};

TEST(LevelCatalogue, NumbersBecomeAFileAndAnEntryOrARefusal) {
    // Files hold 240 levels and entries count from 0, so 241 is entry 0 of the block 241 to 480.
    // 1LL << 40 does not fit an int, so clamping has to happen before narrowing. Wrapping sends
    // 2401 back to 1 but still refuses -1, while clamping lifts -3 to 1.
    const LocateCase cases[] = {
        {kit::PastTheEnd::Refuse, 1, 1, "cfg/1_240", 0, ""},
        {kit::PastTheEnd::Refuse, 240, 240, "cfg/1_240", 239, ""},
        {kit::PastTheEnd::Refuse, 241, 241, "cfg/241_480", 0, ""},
        {kit::PastTheEnd::Refuse, 2400, 2400, "cfg/2161_2400", 239, ""},
        {kit::PastTheEnd::Refuse, 2401, 0, "", 0, "past the last level 2400"},
        {kit::PastTheEnd::Refuse, 0, 0, "", 0, "does not exist"},
        {kit::PastTheEnd::ClampToLast, 2401, 2400, "cfg/2161_2400", 239, ""},
        {kit::PastTheEnd::ClampToLast, 1LL << 40, 2400, "cfg/2161_2400", 239, ""},
        {kit::PastTheEnd::ClampToLast, -3, 1, "cfg/1_240", 0, ""},
        {kit::PastTheEnd::WrapToFirst, 2401, 1, "cfg/1_240", 0, ""},
        {kit::PastTheEnd::WrapToFirst, -1, 0, "", 0, "does not exist"},
    };
    for (const LocateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.past) << " " << c.number);
        const kit::LevelCatalogue levels{.game = "test",
                                         .count = 2400,
                                         .perFile = 240,
                                         .filePattern = "cfg/{first}_{last}",
                                         .past = c.past};
        const kit::LevelLookup lookup = levels.locate(c.number);
        // Fatal on a mismatch, since the lines below dereference place.
        ASSERT_EQ(static_cast<bool>(lookup), c.level != 0) << lookup.refusal;
        if (!lookup) {
            EXPECT_NE(lookup.refusal.find(c.refusal), std::string::npos) << lookup.refusal;
            continue;
        }
        EXPECT_EQ(lookup.place->level, c.level);
        EXPECT_EQ(lookup.place->file, c.file);
        EXPECT_EQ(lookup.place->entry, c.entry);
    }
}

TEST(LevelCatalogue, OneLevelToAFileNamesTheLevel) {
    // perFile is left at its default, under which level 300 is entry 0 of a file of its own.
    const kit::LevelCatalogue levels{.game = "test", .count = 300, .filePattern = "P/config/level{level}"};
    EXPECT_EQ(levels.locate(300).place->file, "P/config/level300");
    EXPECT_EQ(levels.locate(300).place->entry, 0);
}

TEST(LevelCatalogue, LoadingHandsBackTheTextOrSaysWhichFileIsMissing) {
    // With 50 levels to a file, 7 is entry 6 of the block ending at 50, and 51 asks for L/100,
    // which the map lacks.
    const kit::LevelCatalogue levels{.game = "test", .count = 100, .perFile = 50, .filePattern = "L/{last}"};
    const std::map<std::string, std::string> files = {{"L/50", "first file"}};
    auto read = [&](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
    const kit::LevelText found = levels.load(7, read);
    ASSERT_TRUE(found);
    EXPECT_EQ(found.text, "first file");
    EXPECT_EQ(found.place->entry, 6);
    const kit::LevelText missing = levels.load(51, read);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.refusal.find("L/100 is missing"), std::string::npos) << missing.refusal;
    const kit::LevelText refused = levels.load(101, read);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.refusal.find("past the last level"), std::string::npos) << refused.refusal;
}

TEST(LevelCatalogue, WonCountsUnlockTheNextLevelWhateverTheRecordSays) {
    const kit::LevelCatalogue levels{.count = 300};
    // The result is wins plus one, held between 1 and 301: -7 counts as no wins, and 1LL << 50
    // must be capped before it becomes an int.
    const std::pair<long long, int> cases[] = {{0, 1},     {5, 6},  {299, 300},
                                               {300, 301}, {-7, 1}, {1LL << 50, 301}};
    for (auto [won, through] : cases) EXPECT_EQ(levels.unlockedThrough(won), through) << won;
    EXPECT_TRUE(levels.unlocked(6, 5));
    EXPECT_FALSE(levels.unlocked(7, 5));
    // unlockedThrough(300) gives 301, so unlocked also has to compare the level with count.
    EXPECT_FALSE(levels.unlocked(301, 300)) << "no level past the last";
    EXPECT_FALSE(levels.unlocked(0, 5));
}

TEST(LevelStars, AStarForEveryThresholdTheScoreIsAbove) {
    const std::array<int, 3> rec = {100, 200, 300};
    // A threshold must be beaten, not met: 300 passes only 100 and 200 and earns 2, while 301
    // earns 3.
    const std::pair<long long, int> cases[] = {{0, 0}, {100, 0}, {101, 1}, {300, 2}, {301, 3}, {-5, 0}};
    for (auto [score, stars] : cases) EXPECT_EQ(kit::starsFor(score, rec), stars) << score;
}

}  // namespace
