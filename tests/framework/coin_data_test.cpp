/*
 * Checks the coin balance and its stored text together: after a change, the number in memory and
 * the text under Key_Gold must agree. AddCoin earns and spends and refuses an overdraw,
 * coin(value) writes the balance directly, and OnInit reloads it from the store. Two tables of
 * cases cover the amounts and the stored texts. The starting balance is static text outside the
 * fixture, so it is put back around each test.
 */
#include "framework/coin_data.h"

#include <gtest/gtest.h>

#include "framework/storage_mgr.h"
#include "framework_fixture.h"

namespace {

class CoinDataTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_CoinData::CoinInitVal = "0";
        // The base has just emptied the store, so this load writes the starting balance "0" and
        // gives the test a known state in memory too.
        VoskarSDK_CoinData::OnInit();
    }
    void TearDown() override {
        VoskarSDK_CoinData::CoinInitVal = "0";
        FrameworkTest::TearDown();
    }
    // The overload with an argument writes the balance; the one without reads it.
    void setBalance(std::int64_t value) { VoskarSDK_CoinData::coin(value); }
    std::string stored() { return eng::preferences().getString("Key_Gold"); }
};

// One spend or gain: the balance before, the signed amount, whether it is accepted and the balance
// after.
struct SpendCase {
    const char* name;
    std::int64_t start;
    std::int64_t amount;
    bool accepted;
    std::int64_t after;
};

class CoinSpendTest : public CoinDataTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(CoinSpendTest, RefusesOverdrawAndStoresWholeCoins) {
    const auto& c = GetParam();
    setBalance(c.start);
    // Attached after the starting balance is written, so that write cannot add to the count.
    int* events = countEvent("ON_COIN_CHANGE");
    EXPECT_EQ(VoskarSDK_CoinData::AddCoin(c.amount), c.accepted);
    EXPECT_EQ(VoskarSDK_CoinData::coin(), c.after);
    EXPECT_EQ(stored(), std::to_string(c.after));
    EXPECT_EQ(*events, c.accepted ? 1 : 0);
}

// Spending exactly the balance is allowed, one coin more is not. A zero amount still succeeds and
// raises its event. INT64_MIN has no positive counterpart in 64 bits, so an overdraw check that
// negates the amount would overflow; here it must be refused and leave the 5 coins.
INSTANTIATE_TEST_SUITE_P(Cases, CoinSpendTest,
                         ::testing::Values(SpendCase{"spend_all", 100, -100, true, 0},
                                           SpendCase{"overdraw", 100, -101, false, 100},
                                           SpendCase{"zero", 100, 0, true, 100},
                                           SpendCase{"earn", 100, 350, true, 450},
                                           SpendCase{"spend_from_empty", 0, -1, false, 0},
                                           SpendCase{"huge_spend", 5, INT64_MIN, false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinDataTest, FractionalAmountsCountTheirWholePart) {
    setBalance(10);
    EXPECT_TRUE(VoskarSDK_CoinData::AddCoin(2.9f));
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 12);
    // Rounding down would ask for 13 coins from a balance of 12 and be refused.
    EXPECT_TRUE(VoskarSDK_CoinData::AddCoin(-12.5));  // cut toward zero: 12, not 13
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 0);
}

TEST_F(CoinDataTest, WritingANegativeBalanceStoresZeroWithoutAnEvent) {
    int* events = countEvent("ON_COIN_CHANGE");
    VoskarSDK_CoinData::coin(-5);
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 0);
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(*events, 0);
}

TEST_F(CoinDataTest, FreshInstallStoresTheStartingBalance) {
    // SetUp has already stored a balance, and the starting value is used only when the key is
    // missing.
    eng::preferences().deleteAll();
    VoskarSDK_CoinData::CoinInitVal = "450";
    VoskarSDK_CoinData::OnInit();
    EXPECT_EQ(stored(), "450");
    EXPECT_EQ(VoskarSDK_CoinData::coin(), 450);
}

TEST_F(CoinDataTest, EnoughIncludesTheWholeBalance) {
    setBalance(100);
    EXPECT_TRUE(VoskarSDK_CoinData::CheckCoinEnough(100));
    // The fraction counts here: 100.5 is more than 100. AddCoin would cut the same amount to 100.
    EXPECT_FALSE(VoskarSDK_CoinData::CheckCoinEnough(100.5));
}

struct StoredTextCase {
    const char* text;
    std::int64_t balance;  // after the reload, starting from 77
    const char* storedAfter;
    bool warns;
};

class CoinStoredTextTest : public CoinDataTest, public ::testing::WithParamInterface<StoredTextCase> {};

TEST_P(CoinStoredTextTest, ReloadReadsIntegerOrDecimalText) {
    const auto& c = GetParam();
    // 77 is a balance that no readable case produces, so finding it after the reload proves that
    // the old value was kept.
    setBalance(77);
    eng::preferences().setString("Key_Gold", c.text);
    // Drops earlier lines so that a warning seen below comes from the reload.
    warnings_.clear();
    VoskarSDK_CoinData::OnInit();
    EXPECT_EQ(VoskarSDK_CoinData::coin(), c.balance);
    EXPECT_EQ(stored(), c.storedAfter);
    EXPECT_EQ(!warnings_.empty(), c.warns);
}

// Readable text is written back as a plain whole number: "12.9" gives 12 and is stored as "12". A
// negative number becomes 0 without a warning. Unreadable text, such as "12coins", warns and
// leaves both the balance and the stored text as they were; the digits in front are not used.
INSTANTIATE_TEST_SUITE_P(
    Texts, CoinStoredTextTest,
    ::testing::Values(StoredTextCase{"450", 450, "450", false}, StoredTextCase{" 12 ", 12, "12", false},
                      StoredTextCase{"12.9", 12, "12", false}, StoredTextCase{"1e3", 1000, "1000", false},
                      StoredTextCase{"-3", 0, "0", false}, StoredTextCase{"abc", 77, "abc", true},
                      StoredTextCase{"12coins", 77, "12coins", true}, StoredTextCase{"", 77, "", true}));

TEST_F(CoinDataTest, BalanceIsSharedAcrossGamesWithoutPrefix) {
    VoskarSDK_GlobalValue::GameName = "ZaPi";
    VoskarSDK_CoinData::AddCoin(5);
    EXPECT_EQ(stored(), "5");
    EXPECT_FALSE(eng::preferences().hasKey("ZaPiKey_Gold"));
}

}  // namespace
