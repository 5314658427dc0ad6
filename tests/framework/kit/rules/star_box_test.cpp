/*
 * Checks the star box rules: which table step a cycle uses, how full the box is, and how its
 * two-number record is read and written.
 */
#include "framework/kit/rules/star_box.h"

#include <gtest/gtest.h>

namespace {

TEST(StarBox, StepsWrapAroundTheTableBothWays) {
    struct Case {
        int cycle, steps;
        std::optional<int> step;
    };
    // -1 % 3 is -1 in C++, so a negative cycle needs correcting to land on step 2. An empty table
    // has no step, hence nullopt rather than a division by zero.
    for (const Case& c :
         {Case{0, 3, 0}, Case{4, 3, 1}, Case{-1, 3, 2}, Case{7, 1, 0}, Case{2, 0, std::nullopt}})
        EXPECT_EQ(kit::starBoxStep(c.cycle, c.steps), c.step) << c.cycle << " of " << c.steps;
}

TEST(StarBox, FillsUpToFullAtTheGoal) {
    EXPECT_FLOAT_EQ(kit::starBoxFill(3, 6), 0.5f);
    EXPECT_FLOAT_EQ(kit::starBoxFill(9, 6), 1.0f);
    EXPECT_FLOAT_EQ(kit::starBoxFill(-2, 6), 0.0f);
    EXPECT_FLOAT_EQ(kit::starBoxFill(1, 0), 1.0f) << "a goal below one star counts as one";
    EXPECT_FALSE(kit::starBoxFull(5, 6));
    EXPECT_TRUE(kit::starBoxFull(6, 6));
}

TEST(StarBoxCodec, ReadsAndWritesTheStoredPairByteForByte) {
    for (const char* stored : {"[0,0]", "[3,5]", "[12,0]"}) {
        auto record = kit::starBoxRecordFrom(stored);
        ASSERT_TRUE(record) << stored;
        EXPECT_EQ(kit::starBoxRecordText(*record), stored);
    }
    EXPECT_EQ(kit::starBoxRecordFrom("[3,5]"), (kit::StarBoxRecord{3, 5}));
    // Only an array of exactly two integers is accepted; 2.5 is refused rather than truncated.
    for (const char* damaged : {"", "[1]", "[1,2,3]", "{\"a\":1}", "[1,\"2\"]", "[1,2.5]", "not json"})
        EXPECT_FALSE(kit::starBoxRecordFrom(damaged)) << damaged;
}

}  // namespace
