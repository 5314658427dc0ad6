/*
 * Checks the task rules as functions over plain task lists, with the date passed in as a yyyymmdd
 * number and no game world or clock. A configuration is parsed into a pool, the pool is built into
 * a daily or a cumulative list, counting and claiming change that list in place, and the panel
 * order and award totals are read from it. The daily build keeps no state between calls here: the
 * caller hands back the record and the offered ids that the previous build returned. The stored
 * JSON forms are checked for exact text and for refusing damaged input.
 */
#include "tilematch/rules/tasks.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace {

using zapi::ZaPi_TaskInfo;

// The values are positional, in the order the JSON form writes them: id, type, action, target,
// progress, claimed flag, awards. Reordering the struct's members would silently change what these
// helpers build.
ZaPi_TaskInfo daily(std::string id, int action = 6, int target = 5) {
    return {std::move(id), zapi::kDailyTask, action, target, 0, false, {{4, 20}}};
}
ZaPi_TaskInfo cumulative(std::string id, int action, int target = 10) {
    return {std::move(id), zapi::kCumulativeTask, action, target, 0, false, {{1, 1}}};
}
std::vector<std::string> idsOf(const std::vector<ZaPi_TaskInfo>& list) {
    std::vector<std::string> ids;
    for (const auto& t : list) ids.push_back(t.ID);
    return ids;
}

// The cumulative task sits between daily ones so that a build which forgot to filter by type would
// show c1 in its result.
const std::vector<ZaPi_TaskInfo> kPoolOfSix = {daily("d1"), daily("d2"), cumulative("c1", 5), daily("d3"),
                                               daily("d4"), daily("d5"), daily("d6")};

TEST(TileTasks, TheDailyPoolIsOfferedUnseenFirstThenFromTheTopOfTheFile) {
    struct Day {
        int stamp;
        std::vector<std::string> expected;
    };
    // With four places and six daily tasks, day one offers d1 to d4. Day two takes the unseen d5
    // and d6, then fills up with d1 and d2. By then nothing is unseen, so days three and four both
    // start from the top; forgetting the seen ids after a full round would give day four d5 and d6
    // first.
    const std::vector<Day> days = {{20261201, {"d1", "d2", "d3", "d4"}},
                                   {20261202, {"d5", "d6", "d1", "d2"}},
                                   {20261203, {"d1", "d2", "d3", "d4"}},
                                   {20261204, {"d1", "d2", "d3", "d4"}}};
    zapi::ZaPi_currentNormalTaskArr saved;
    std::vector<std::string> offered;
    for (const auto& day : days) {
        auto build = zapi::buildDailyList(kPoolOfSix, saved, offered, day.stamp);
        EXPECT_TRUE(build.changed) << day.stamp;
        EXPECT_EQ(idsOf(build.record.arr), day.expected) << day.stamp;
        EXPECT_EQ(build.record.buildDate, day.stamp);
        // Both results have to be carried into the next day: the record decides whether the list
        // is kept, the offered ids decide what counts as unseen.
        saved = build.record;
        offered = build.offered;
    }
}

TEST(TileTasks, TheDailyListIsKeptOnTheSameWholeDateOnly) {
    auto first = zapi::buildDailyList(kPoolOfSix, {}, {}, 20261205);
    // The progress marks the list: a kept list still shows 3, while a rebuilt one starts with a
    // task fresh from the pool at 0.
    first.record.arr[0].currentNum = 3;
    struct Case {
        int stamp;
        bool kept;
    };
    // The same day of the next month is another day; a day-of-month stamp from an older record is too.
    for (const Case c : {Case{20261205, true}, Case{20270105, false}, Case{20261206, false}}) {
        auto again = zapi::buildDailyList(kPoolOfSix, first.record, first.offered, c.stamp);
        EXPECT_EQ(!again.changed, c.kept) << c.stamp;
        EXPECT_EQ(again.record.arr[0].currentNum, c.kept ? 3 : 0) << c.stamp;
    }
    zapi::ZaPi_currentNormalTaskArr oldForm = first.record;
    // 5 is the day of the month of 20261205, so a comparison by day alone would wrongly keep this
    // list.
    oldForm.buildDate = 5;
    EXPECT_TRUE(zapi::buildDailyList(kPoolOfSix, oldForm, first.offered, 20261205).changed);
}

// The date matches, so d1 stays in front with its progress of 2 and only the three open places are
// filled, yet the build still has to produce a full list of four.
TEST(TileTasks, AShortListOfTodayIsToppedUpBehindItsTasks) {
    zapi::ZaPi_currentNormalTaskArr saved{{daily("d1")}, 20261205};
    saved.arr[0].currentNum = 2;
    auto build = zapi::buildDailyList(kPoolOfSix, saved, {"d1"}, 20261205);
    EXPECT_EQ(idsOf(build.record.arr), (std::vector<std::string>{"d1", "d2", "d3", "d4"}));
    EXPECT_EQ(build.record.arr[0].currentNum, 2);
}

// Each round takes one task per action, with actions in order of first appearance: a1 and b1, then
// a2, then a3 once action 7 has run out. The daily task and the one of type 3 are left out.
TEST(TileTasks, CumulativeTasksInterleaveTheirActionGroups) {
    const std::vector<ZaPi_TaskInfo> config = {cumulative("a1", 5), daily("d1"),
                                               cumulative("a2", 5), cumulative("b1", 7),
                                               cumulative("a3", 5), {"x", 3, 5, 1, 0, false, {}}};
    EXPECT_EQ(idsOf(zapi::buildCumulativeList(config)), (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
}

TEST(TileTasks, CountingStopsAtTheTargetAndCompletesOnce) {
    std::vector<ZaPi_TaskInfo> list = {daily("stars", 7, 5), daily("other", 6, 5)};
    // 4 plus 3 would be 7, but progress is capped at the target of 5. The returned indices name
    // tasks completed by this very call, so the repeat returns none although the task is still
    // claimable.
    list[0].currentNum = 4;
    EXPECT_EQ(zapi::countAction(list, 7, 3), (std::vector<int>{0}));
    EXPECT_EQ(list[0].currentNum, 5);
    EXPECT_TRUE(list[0].claimable());
    EXPECT_TRUE(zapi::countAction(list, 7, 3).empty());
    EXPECT_EQ(list[0].currentNum, 5);
    EXPECT_TRUE(zapi::countAction(list, 9, 1).empty());
    EXPECT_EQ(list[1].currentNum, 0);
}

// A claim succeeds once, and only after the target is reached. The second refusal is what keeps an
// award from being paid twice.
TEST(TileTasks, AClaimedTaskStaysClaimedAndCountsNoMore) {
    std::vector<ZaPi_TaskInfo> list = {cumulative("c", 6, 2)};
    EXPECT_FALSE(zapi::claimTask(list, "c"));  // not reached
    zapi::countAction(list, 6, 2);
    EXPECT_TRUE(zapi::anyClaimable(list));
    EXPECT_TRUE(zapi::claimTask(list, "c"));
    EXPECT_FALSE(zapi::claimTask(list, "c"));
    EXPECT_FALSE(zapi::anyClaimable(list));
    EXPECT_TRUE(zapi::countAction(list, 6, 1).empty());
    EXPECT_TRUE(list[0].isAchieve);
}

TEST(TileTasks, ThePanelShowsClaimableThenInProgressThenClaimed) {
    std::vector<ZaPi_TaskInfo> list = {daily("claimed", 6, 1), daily("going", 6, 9), daily("done", 7, 1),
                                       daily("going2", 8, 9)};
    // Action 6 advances both "claimed" to 1 of 1 and "going" to 1 of 9; only the first can then be
    // claimed. Tasks of equal standing keep their list order, so "going" stays ahead of "going2".
    zapi::countAction(list, 6, 1);
    zapi::claimTask(list, "claimed");
    zapi::countAction(list, 7, 1);
    EXPECT_EQ(idsOf(zapi::panelOrder(list)),
              (std::vector<std::string>{"done", "going", "going2", "claimed"}));
}

TEST(TileTasks, TheConfigurationKeepsFileOrderAndNamesTasksByMember) {
    // t9 stands before t1 so that a parser sorting its members by name would fail. The member name
    // wins over the inner "ID", and the entry that is not an object is skipped without rejecting
    // the rest.
    const auto config = zapi::parseTaskConfig(
        R"({"t9":{"taskType":1,"consumeID":6,"targetNum":20,"awardIDArr":[{"ID":4,"Num":30}]},
            "t1":{"ID":"ignored","taskType":2,"consumeID":5,"targetNum":3,"currentNum":7,"awardIDArr":[]},
            "bad":5})",
        "test");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->size(), 2u);
    EXPECT_EQ((*config)[0].ID, "t9");
    EXPECT_EQ((*config)[0].awardIDArr, (std::vector<zapi::ZaPi_AwardInfo>{{4, 30}}));
    EXPECT_EQ((*config)[1].ID, "t1");
    // The file gives t1 a progress of 7, which must not leak into a newly built list.
    EXPECT_EQ(zapi::buildCumulativeList(*config)[0].currentNum, 0);
    EXPECT_FALSE(zapi::parseTaskConfig("[1,2]", "test"));
    EXPECT_FALSE(zapi::parseTaskConfig("{", "test"));
}

TEST(TileTasks, StoredRecordsKeepTheirMemberOrderAndRefuseOtherShapes) {
    zapi::ZaPi_currentNormalTaskArr record{{daily("d1")}, 20261229};
    record.arr[0].currentNum = 2;
    const std::string text = eng::dumpJson(zapi::toJson(record));
    // The text is compared as a whole, so a renamed or reordered member fails here even if reading
    // it back would still work.
    EXPECT_EQ(
        text,
        R"({"arr":[{"ID":"d1","taskType":1,"consumeID":6,"targetNum":5,"currentNum":2,"isAchieve":false,)"
        R"("awardIDArr":[{"ID":4,"Num":20}]}],"buildDate":20261229})");
    const auto back = zapi::dailyRecordFrom(text, "test");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->arr, record.arr);
    EXPECT_EQ(back->buildDate, 20261229);
    // In turn: a list that is not an array, a top level that is not an object, text that is not
    // JSON, and an array element that is not a task. One bad element refuses the whole record.
    for (const char* damaged : {"{\"arr\":5}", "[1]", "nonsense", "{\"arr\":[3]}"})
        EXPECT_FALSE(zapi::dailyRecordFrom(damaged, "test")) << damaged;
    EXPECT_FALSE(zapi::taskListFrom("{}", "test"));
    EXPECT_FALSE(zapi::offeredFrom("[1]", "test"));
}

TEST(TileTasks, AwardsPayGoldAsCoinsAndPropsAsItemsOfTheirKind) {
    // Coins are 30 + 20. Kind 2 gives 1 + 3 tips; kind 1 gives 2 recalls and the unknown kind 9
    // adds one more. Award kinds are not prop types: tips are award kind 2 but prop type 1.
    const auto grant = zapi::grantOf({{4, 30}, {2, 1}, {1, 2}, {2, 3}, {4, 20}, {9, 1}, {3, 0}, {3, -5}});
    EXPECT_EQ(grant.coins, 50);
    // An unknown kind is the undo prop, as its lookup gives; amounts of 0 or less pay nothing.
    EXPECT_EQ(grant.items, (std::map<std::string, int, std::less<>>{{"recall", 3}, {"tip", 4}}));
    EXPECT_EQ(zapi::propTypeOfItem("tip"), 1);
    EXPECT_EQ(zapi::propTypeOfItem("gold"), -1);
    // The sum stops at the largest int instead of overflowing.
    EXPECT_EQ(zapi::grantOf({{4, 2147483647}, {4, 5}}).coins, 2147483647);
}

TEST(TileTasks, AwardKindsAndLabelsFallBackToTheirFirstRowAndNothing) {
    EXPECT_EQ(zapi::taskAwardInfo(4).url, "gold");
    EXPECT_EQ(zapi::taskAwardInfo(9).url, "0");
    EXPECT_EQ(zapi::actionLabelKey(7), "todayGotStar");
    EXPECT_EQ(zapi::actionLabelKey(0), "");
    EXPECT_EQ(zapi::actionLabelKey(9), "");
}

}  // namespace
