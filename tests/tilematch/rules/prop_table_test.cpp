/*
 * Checks the fixed table of prop kinds and the player's stored counts, which are parsed from JSON
 * text, changed through gifts and spends, and written back. Most count tests compare the written
 * text, so they also catch an unwanted change to another prop.
 */
#include "tilematch/rules/prop_table.h"

#include <gtest/gtest.h>

namespace zapi {
namespace {

using T = ZaPi_ENUM_PropType;

TEST(PropTable, HoldsTheTenKindsAndFallsBackToTheFirstRow) {
    ASSERT_EQ(propTable().size(), 10u);
    EXPECT_EQ(propConfigOf(T::HINT).nameKey, "tip");
    EXPECT_TRUE(propConfigOf(T::REFRESH).dlock);
    EXPECT_EQ(propConfigOf(T::CONSUMETIME).addTime, 10);
    // 42 matches no row, so the first row, RECALL, answers.
    EXPECT_EQ(propConfigOf(static_cast<T>(42)).propType, T::RECALL);
}

TEST(PropCounts, AFreshPlayerGetsOneOfEachLevelPropAndNoSecondGift) {
    auto fresh = PropCounts::parse("{}", "propValue");
    EXPECT_TRUE(fresh.giveFirstRunProps());
    EXPECT_EQ(fresh.write(), R"({"0":1,"1":1,"2":1})");

    // A stored zero still marks a player who has had the gift.
    auto spent = PropCounts::parse(R"({"0":0})", "propValue");
    EXPECT_FALSE(spent.giveFirstRunProps());
    EXPECT_EQ(spent.write(), R"({"0":0})");
}

TEST(PropCounts, ASpendBelowZeroIsRefusedAndChangesNothing) {
    auto counts = PropCounts::parse(R"({"0":1,"1":0,"2":3})", "propValue");
    EXPECT_FALSE(counts.change(-1, T::HINT));
    EXPECT_TRUE(counts.change(-1, T::RECALL));
    EXPECT_TRUE(counts.change(2, T::HINT));
    // 3 - 4 would be -1, so the spend is refused and the 3 stays.
    EXPECT_FALSE(counts.change(-4, T::REFRESH));
    EXPECT_EQ(counts.write(), R"({"0":0,"1":2,"2":3})");
    EXPECT_EQ(counts.count(T::BATTLE), 0);
}

TEST(PropCounts, DamagedStoredCountsReadWithinRange) {
    struct Case {
        const char* stored;
        const char* read;
    };
    // Entries with an unusable key or value are dropped, while numbers are cut to whole ones and
    // held between 0 and 999999.
    for (const Case& c :
         {Case{"not json", "{}"}, Case{"[1,2]", "{}"}, Case{R"({"0":"x","1":2})", R"({"1":2})"},
          Case{R"({"0":-4,"1":2.7,"2":1e12})", R"({"0":0,"1":2,"2":999999})"},
          Case{R"({"zero":1,"2":1})", R"({"2":1})"}}) {
        EXPECT_EQ(PropCounts::parse(c.stored, "propValue").write(), c.read) << c.stored;
    }
}

}  // namespace
}  // namespace zapi
