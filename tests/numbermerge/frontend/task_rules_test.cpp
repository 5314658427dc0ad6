/*
 * Checks how task progress is read, how a claim pays out once, and how task configuration is
 * parsed. Counters, claim flags and balances live in storage, so a test writes a counter, asks for
 * progress, commits the claim and reads the same storage again. Date and time are passed in as
 * arguments, which lets a test move to another day without waiting. Parameterised suites cover the
 * date changes and the damaged configurations.
 */
#include "numbermerge/frontend/task_rules.h"

#include <gtest/gtest.h>

#include "framework/coin_data.h"
#include "framework/storage_mgr.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace merge_front;

constexpr std::int64_t kNow = 1'800'000'000;

// Without an explicit list the row pays a single award of kind 0, 100 coins. The row's award kind
// is 0 for one award and the number of awards for more, so two awards give 2.
TaskRowConfig row(std::string key, int target, std::vector<TaskAward> awards = {{0, 100}}) {
    TaskRowConfig r;
    r.taskKey = std::move(key);
    r.target = target;
    r.awardKind = awards.size() > 1 ? static_cast<int>(awards.size()) : 0;
    r.awards = std::move(awards);
    return r;
}

class TaskRules : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_CoinData::coin(0);
    }
};

TEST_F(TaskRules, CounterTaskIsClaimedOnceAndStaysClaimed) {
    writeInt("have2048", 7);
    TaskRowConfig five = row("have2048", 5, {{0, 200}, {1, 2}});
    TaskProgress before = taskProgressFor(five, 20261229, kNow);
    EXPECT_TRUE(before.canGet);
    // Progress is capped at the target: a counter of 7 against a target of 5 reports 5.
    EXPECT_EQ(before.overNum, 5);

    EXPECT_EQ(commitTaskClaim(five, 20261229, kNow), (Grant{200, 2, 0}));
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 200);
    EXPECT_EQ(readInt(kHammerKey), 2);
    // The claim flag's name joins the counter key and the target, which is why the row with target
    // 10 further down can still be claimed from the same counter.
    EXPECT_TRUE(readBool("have2048#get5"));

    EXPECT_EQ(commitTaskClaim(five, 20261229, kNow), Grant{}) << "claimed twice";
    writeInt("have2048", 12);
    EXPECT_EQ(commitTaskClaim(five, 20300101, kNow), Grant{}) << "a counter task never reopens";
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 200);

    TaskProgress ten = taskProgressFor(row("have2048", 10), 20261229, kNow);
    EXPECT_TRUE(ten.canGet) << "a second target on the same counter has its own flag";
}

TEST_F(TaskRules, CounterBelowTargetShowsProgressAndPaysNothing) {
    writeInt("gameOverAllNum", 3);
    TaskRowConfig r = row("gameOverAllNum", 5);
    TaskProgress p = taskProgressFor(r, 20261229, kNow);
    EXPECT_FALSE(p.canGet);
    EXPECT_FALSE(p.isGet);
    EXPECT_EQ(p.overNum, 3);
    EXPECT_EQ(commitTaskClaim(r, 20261229, kNow), Grant{});
}

struct LoginCase {
    int claimedOn;
    int openedOn;
    bool reachable;
};

class LoginTask : public TaskRules, public ::testing::WithParamInterface<LoginCase> {};

// The first claim must pay, otherwise the second look would say nothing about reopening. After it,
// exactly one of "can be claimed" and "is claimed" holds for the opening date.
TEST_P(LoginTask, OpensAgainOnAnotherDate) {
    TaskRowConfig login = row(kLoginTaskKey, 1);
    ASSERT_EQ(commitTaskClaim(login, GetParam().claimedOn, kNow), (Grant{100, 0, 0}));
    TaskProgress p = taskProgressFor(login, GetParam().openedOn, kNow);
    EXPECT_EQ(p.canGet, GetParam().reachable);
    EXPECT_EQ(p.isGet, !GetParam().reachable);
}

// Dates are written as year, month, day in one integer. The pairs cross a day, a month and a year;
// 20261105 against 20261205 shares its day of the month, so comparing days alone would wrongly
// keep the task closed.
INSTANTIATE_TEST_SUITE_P(Dates, LoginTask,
                         ::testing::Values(LoginCase{20261205, 20261205, false},
                                           LoginCase{20261205, 20261206, true},
                                           LoginCase{20261130, 20261201, true},
                                           LoginCase{20261231, 20270101, true},
                                           LoginCase{20261105, 20261205, true}));

TEST_F(TaskRules, OnlineTaskCountsMinutesSinceTheModuleStarted) {
    // The start lies 29 * 60 + 59 = 1799 seconds back, which rounds down to 29 minutes. One second
    // later it is 1800 seconds, the full 30, and the claim pays.
    VoskarSDK_StorageMgr::GetInstance().SetObject<std::int64_t>(kLoginTimeKey, kNow - 29 * 60 - 59, false);
    TaskRowConfig online = row(kLoginTimeKey, 30);
    TaskProgress early = taskProgressFor(online, 20261229, kNow);
    EXPECT_EQ(early.overNum, 29);
    EXPECT_FALSE(early.canGet);

    EXPECT_EQ(commitTaskClaim(online, 20261229, kNow + 1), (Grant{100, 0, 0}));
    EXPECT_TRUE(taskProgressFor(online, 20261229, kNow + 60).isGet);
    // The start time is left as it was, so a day later the elapsed minutes are still far above 30
    // and the task can be claimed at once.
    TaskProgress nextDay = taskProgressFor(online, 20261230, kNow + 86400);
    EXPECT_FALSE(nextDay.isGet) << "the claim flag clears on another date";
    EXPECT_TRUE(nextDay.canGet);
}

TEST_F(TaskRules, ConfigurationReadsNumbersAndDigitStrings) {
    auto tabs = parseTaskConfig(R"([[{"icon":"5","tip":"task_2048#5","awardKind":"3","taskAllNum":"5",
        "taskLable":"have2048","awardInfo":{"award1":{"icon":"0","num":"300"},"award2":{"icon":1,"num":2},
        "award3":{"icon":2,"num":"1"}}}],[{"icon":0,"tip":"login","awardKind":1,"taskAllNum":1,
        "taskLable":"Q5_3_2048_LogIn","awardInfo":{"award1":{"icon":2,"num":3}}}]])",
                                "test");
    ASSERT_EQ(tabs.size(), 2u);
    ASSERT_EQ(tabs[0].size(), 1u);
    EXPECT_EQ(tabs[0][0].target, 5);
    // Award icons select the part of the grant: 0 is coins, 1 hammers and 2 the third amount. The
    // keys award1 to award3 may hold numbers or digit strings.
    EXPECT_EQ(taskGrantOf(tabs[0][0]), (Grant{300, 2, 1}));
    EXPECT_EQ(taskGrantOf(tabs[1][0]), (Grant{0, 0, 3}));
    EXPECT_TRUE(warnings_.empty());
}

struct BrokenCase {
    const char* what;
    const char* text;
    std::size_t rowsInFirstTab;  // SIZE_MAX: no tabs at all
};

class BrokenTaskConfig : public TaskRules, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTaskConfig, LogsOneLineAndLeavesRowsOut) {
    auto tabs = parseTaskConfig(GetParam().text, "taskConfig");
    // SIZE_MAX marks input that is refused as a whole. Otherwise the tab must exist before its
    // rows are counted, hence the ASSERT ahead of the index.
    if (GetParam().rowsInFirstTab == SIZE_MAX) {
        EXPECT_TRUE(tabs.empty()) << GetParam().what;
    } else {
        ASSERT_FALSE(tabs.empty()) << GetParam().what;
        EXPECT_EQ(tabs[0].size(), GetParam().rowsInFirstTab) << GetParam().what;
    }
    EXPECT_EQ(warnings_.size(), 1u) << GetParam().what;
}

// A wrong outer shape discards the whole configuration, even when an earlier tab is good, as in
// "[[], 4]". A bad row costs just that row: its tab stays, here with 0 rows. Either way one
// warning is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTaskConfig,
    ::testing::Values(BrokenCase{"not JSON", "[[{", SIZE_MAX}, BrokenCase{"an object", R"({"a":1})", SIZE_MAX},
                      BrokenCase{"a tab that is a number", "[[], 4]", SIZE_MAX},
                      BrokenCase{"a row without a target",
                                 R"([[{"icon":0,"awardKind":0,"taskLable":"k","awardInfo":{}}]])", 0},
                      BrokenCase{"an award icon out of range",
                                 R"([[{"icon":0,"awardKind":0,"taskAllNum":1,"taskLable":"k",
                                     "awardInfo":{"award1":{"icon":7,"num":1}}}]])",
                                 0}));

}  // namespace
