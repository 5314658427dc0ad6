/*
 * Checks that an entry name selects the right variant together with the preference keys its
 * records are stored under. The table covers the four accepted names, and a separate test covers
 * refused names and some further keys. Keys that changed or collided would make a player's saved
 * game or best score unreachable or mixed with another variant's.
 */
#include "blockmodes/classic/rules/classic_variant.h"

#include <gtest/gtest.h>

namespace {

struct VariantCase {
    const char* entry;
    ClassicVariant variant;
    const char* archive;
    const char* best;
    const char* guide;
    const char* dotName;
    bool scoreCheck;
};

class ClassicVariantKeysTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(ClassicVariantKeysTest, EachVariantKeepsItsOwnRecords) {
    const VariantCase& c = GetParam();
    const auto keys = classicVariantKeys(c.entry);
    // The lookup result is optional, so the test must stop here before the lines below dereference
    // it.
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->variant, c.variant);
    EXPECT_EQ(keys->gameArchive, c.archive);
    EXPECT_EQ(keys->bestScore, c.best);
    EXPECT_EQ(keys->gameGuide, c.guide);
    EXPECT_EQ(keys->dotName, c.dotName);
    EXPECT_EQ(keys->scoreCheck, c.scoreCheck);
}

// Normal, difficult and time mode share one guide key while bomb has its own; archives and best
// scores are separate for all four. Difficult is the one entry with the score check off.
INSTANTIATE_TEST_SUITE_P(
    Entries, ClassicVariantKeysTest,
    ::testing::Values(VariantCase{"normal", ClassicVariant::Normal, "KAVU_game_archive_new",
                                  "KAVU_best_score", "KAVU_game_guide", "1010", true},
                      VariantCase{"difficult", ClassicVariant::Difficult, "KAVU_difficult_game_archive_new",
                                  "KAVU_difficult_best_score", "KAVU_game_guide", "1010_kunnan", false},
                      VariantCase{"timeMode", ClassicVariant::Time, "KAVU_time_game_archive_new",
                                  "KAVU_time_best_score", "KAVU_game_guide", "1010_time", true},
                      VariantCase{"bomb", ClassicVariant::Bomb, "KAVU_bomb_game_archive_new",
                                  "KAVU_bomb_best_score", "KAVU_bomb_game_guide", "1010_bomb", true}));

// An unknown or empty name yields no keys at all instead of falling back to the normal variant,
// which would let a mistyped entry write over normal records.
TEST(ClassicVariantKeysNames, OtherNamesChooseNothing) {
    EXPECT_FALSE(classicVariantKeys("classic"));
    EXPECT_FALSE(classicVariantKeys(""));
    EXPECT_EQ(classicVariantKeys("bomb")->magnetTime, "KAVU_bomb_magnet_time");
    EXPECT_EQ(classicVariantKeys("timeMode")->goalStar, "KAVU_time_goal_star");
    EXPECT_EQ(classicVariantKeys("difficult")->dotLevel, "KAVU_difficult_dot_level");
}

}  // namespace
