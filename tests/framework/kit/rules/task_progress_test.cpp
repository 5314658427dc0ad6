/*
 * Checks task counters: adding progress within bounds, claiming a reached target once, and
 * converting to and from stored JSON. The codec tests go through the engine's ordered JSON, so
 * that the member order survives the round trip.
 */
#include "framework/kit/rules/task_progress.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/json.h"

namespace {

struct AddCase {
    int target, progress, add, expected;
};

class TaskProgressAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(TaskProgressAdd, NeverPassesTheTargetNorDropsBelowZero) {
    const AddCase c = GetParam();
    kit::TaskCounter counter{c.target, c.progress, false};
    kit::addProgress(counter, c.add);
    EXPECT_EQ(counter.progress, c.expected);
}

// 700 + INT_MAX overflows an int, so the sum has to be bounded without being computed in int; the
// result is capped at 800. Adding -5 to 2 stops at 0.
INSTANTIATE_TEST_SUITE_P(Cases, TaskProgressAdd,
                         ::testing::Values(AddCase{30, 0, 1, 1}, AddCase{30, 29, 5, 30}, AddCase{3, 3, 1, 3},
                                           AddCase{800, 700, INT_MAX, 800}, AddCase{10, 2, -5, 0}));

TEST(TaskCounter, IsClaimedOnceAndOnlyWhenReached) {
    kit::TaskCounter counter{3, 2, false};
    EXPECT_FALSE(kit::claim(counter));
    EXPECT_EQ(counter.shown(), 2);
    kit::addProgress(counter, 1);
    EXPECT_TRUE(counter.claimable());
    EXPECT_TRUE(kit::claim(counter));
    EXPECT_FALSE(kit::claim(counter)) << "a second claim finds it claimed";
    EXPECT_EQ(counter.shown(), 3);
}

// Records as the hub stores them today: written back, they are the same bytes.
TEST(TaskCounterCodec, StoredEntriesReadAndWriteBackByteForByte) {
    // The second record is claimed with cur at 0, so reading must not derive one member from the
    // other.
    for (const char* stored :
         {R"({"times":1,"cur":1,"geted":false})", R"({"times":800,"cur":0,"geted":true})",
          R"({"times":5,"cur":3,"geted":false})"}) {
        auto json = eng::parseOrderedJson(stored, "test");
        ASSERT_TRUE(json);
        EXPECT_EQ(eng::dumpJson(kit::toJson(kit::taskCounterFrom(*json))), stored);
    }
}

TEST(TaskCounterCodec, AWrongMemberTakesItsDefaultAndKeepsTheOthers) {
    // The string and the number given for a boolean fall back to 0 and false, but 2.9 is a number
    // and is truncated to 2.
    auto json = eng::parseOrderedJson(R"({"times":"ten","cur":2.9,"geted":1})", "test");
    ASSERT_TRUE(json);
    const kit::TaskCounter counter = kit::taskCounterFrom(*json);
    EXPECT_EQ(counter.target, 0);
    EXPECT_EQ(counter.progress, 2);
    EXPECT_FALSE(counter.claimed);
    auto huge = eng::parseOrderedJson(R"({"times":1e300})", "test");
    EXPECT_EQ(kit::taskCounterFrom(*huge).target, 0) << "a number no int holds is a wrong member";
}

}  // namespace
