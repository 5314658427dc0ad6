/*
 * Checks which daily claim is due on a date and what a claim pays and stores. Dates are whole
 * numbers such as 20261229, so year, month and day all take part in the comparison. The table
 * tests the due claim from given values alone. The fixture tests commitDailyClaim, which reads the
 * stored date and count, pays, and writes both back for the next call.
 */
#include "numbermerge/frontend/daily_sign_rules.h"

#include <gtest/gtest.h>

#include "framework/coin_data.h"
#include "tests/framework/framework_fixture.h"

namespace {

using namespace merge_front;

struct DayCase {
    const char* what;
    int lastClaim;
    int storedCount;
    int today;
    bool open;
    // The claim that is due when open, otherwise the last one taken: a stored 2 gives 3 on a new
    // date, and a stored 3 stays 3 on the same date.
    int dailyNum;
};

class DailySignRules : public ::testing::TestWithParam<DayCase> {};

TEST_P(DailySignRules, DueClaimFollowsTheWholeDate) {
    const DayCase& c = GetParam();
    DailyState state = dailyStateFor(c.lastClaim, c.storedCount, c.today);
    EXPECT_EQ(state.todayOpen, c.open) << c.what;
    EXPECT_EQ(state.dailyNum, c.dailyNum) << c.what;
}

// A stored 7 starts again at 1 on another date but stays 7 on its own date. Skipped days do not
// reset the count, and a count of -4 is treated as no claims, which makes 1 due.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailySignRules,
    ::testing::Values(DayCase{"first open ever", 0, 0, 20261229, true, 1},
                      DayCase{"same date again", 20261229, 3, 20261229, false, 3},
                      DayCase{"across a month end", 20261130, 2, 20261201, true, 3},
                      DayCase{"across a year end", 20261231, 4, 20270101, true, 5},
                      DayCase{"same day of the month, next month", 20261105, 1, 20261205, true, 2},
                      DayCase{"same day of the month, next year", 20251229, 1, 20261229, true, 2},
                      DayCase{"a day skipped keeps the cycle", 20260304, 2, 20260309, true, 3},
                      DayCase{"after the seventh claim, another date", 20261228, 7, 20261229, true, 1},
                      DayCase{"after the seventh claim, same date: all seven taken", 20261229, 7, 20261229,
                              false, 7},
                      DayCase{"old day-of-month record", 29, 2, 20261229, true, 3},
                      DayCase{"damaged count", 20261201, -4, 20261202, true, 1}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may not hold spaces or commas, so "first open ever" becomes
        // "first_open_ever". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

class DailyClaim : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Starts from a balance of 0, so the balance after one claim equals its payout.
        VoskarSDK_CoinData::coin(0);
    }
};

TEST_F(DailyClaim, PaysAndRecordsTheClaimTogetherOncePerDate) {
    Grant first = commitDailyClaim(1, 20261231);
    EXPECT_EQ(first, (Grant{100, 0, 0}));
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 100);
    EXPECT_EQ(readInt(kDailyTimeKey), 20261231);
    EXPECT_EQ(readInt(kDailyNumKey), 1);

    // The refused claim returns an empty Grant even though it asks for double, and the balance
    // stays at 100.
    EXPECT_EQ(commitDailyClaim(2, 20261231), Grant{}) << "a second claim on the same date pays nothing";
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 100);

    // The count went from 0 to 1 with the first claim, so this is day 2: 100 coins and one hammer.
    Grant second = commitDailyClaim(1, 20270101);
    EXPECT_EQ(second, (Grant{100, 1, 0}));
    EXPECT_EQ(readInt(kHammerKey), 1);
    EXPECT_EQ(readInt(kDailyNumKey), 2);
}

TEST_F(DailyClaim, VideoClaimDoublesTheWholeReward) {
    writeInt(kDailyTimeKey, 20260101);
    // Six claims taken makes day 7 due. Doubling applies to coins and items alike: 3 hammers
    // become 5, and swaps go from none to 2.
    writeInt(kDailyNumKey, 6);
    writeInt(kHammerKey, 3);
    EXPECT_EQ(commitDailyClaim(2, 20260102), (Grant{1200, 2, 2}));
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 1200);
    EXPECT_EQ(readInt(kHammerKey), 5);
    EXPECT_EQ(readInt(kSwapKey), 2);
    EXPECT_EQ(readInt(kDailyNumKey), 7);
    EXPECT_EQ(commitDailyClaim(1, 20260103), (Grant{100, 0, 0})) << "the cycle starts again";
}

TEST(DateStamp, DistinguishesYearMonthAndDay) {
    eng::LocalDateTime a;
    a.year = 2026;
    a.month = 12;
    a.day = 5;
    eng::LocalDateTime b = a;
    b.month = 11;
    // 2026 * 10000 + 12 * 100 + 5 = 20261205; b has the same year and day, so only the month tells
    // the two apart.
    EXPECT_EQ(dateStamp(a), 20261205);
    EXPECT_NE(dateStamp(a), dateStamp(b));
}

}  // namespace
