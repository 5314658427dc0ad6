/*
 * Checks how coins and items move in and out of a kit::Wallet, which is a set of callbacks the
 * caller supplies. kit::Payout wraps a wallet and remembers which named parts were paid or
 * charged, so that a repeated press has no second effect. kit::spend takes a price directly, and
 * kit::payForUse first looks for a free use or an owned one. Ledger records what is stored, Purse
 * keeps a balance, and the captured log tells an ordinary refusal from a reported one.
 */
#include "framework/kit/rules/grant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/purse.h"

namespace {

// A wallet that writes down what it was asked to store, in order.
struct Ledger {
    std::vector<std::string> lines;
    // The callbacks hold this, so the ledger must outlive the wallet and stay where it is. No way
    // of taking coins is set, and withItems false leaves addItem unset too.
    kit::Wallet wallet(bool withItems = true) {
        kit::Wallet w;
        w.addCoins = [this](int coins) { lines.push_back("coins " + std::to_string(coins)); };
        if (withItems)
            w.addItem = [this](std::string_view kind, int count) {
                lines.push_back(std::string(kind) + " " + std::to_string(count));
            };
        return w;
    }
};

kit::Grant coins(int n) {
    return kit::Grant{.coins = n, .items = {}};
}

// Parts are told apart by name and not by amount: 40 for award and 40 for video are both stored,
// 80 in total, while a second award is refused. A grant with nothing to store returns false and
// leaves its part open, so award can still pay 5 after 0 and -5.
TEST(Payout, EachPartIsStoredOnceWhenPaid) {
    struct Pay {
        const char* part;
        kit::Grant grant;
        bool paid;
    };
    struct Case {
        const char* what;
        std::vector<Pay> pays;
        std::vector<std::string> stored;
        int totalCoins;
    };
    const kit::Grant mixed{.coins = 30, .items = {{"bomb", 2}, {"hammer", 1}}};
    for (const Case& c : {
             Case{"an award then its video extra",
                  {{"award", coins(40), true}, {"video", coins(40), true}},
                  {"coins 40", "coins 40"},
                  80},
             Case{"a second press of the same button",
                  {{"award", coins(40), true}, {"award", coins(40), false}},
                  {"coins 40"},
                  40},
             Case{"a video that reports success twice",
                  {{"award", coins(10), true}, {"video", coins(40), true}, {"video", coins(40), false}},
                  {"coins 10", "coins 40"},
                  50},
             Case{"coins and items", {{"claim", mixed, true}}, {"coins 30", "bomb 2", "hammer 1"}, 30},
             Case{"nothing to pay keeps the part open",
                  {{"award", coins(0), false}, {"award", coins(-5), false}, {"award", coins(5), true}},
                  {"coins 5"},
                  5},
             Case{"items of no count are left out",
                  {{"gift", kit::Grant{.coins = 0, .items = {{"bomb", 0}, {"swap", 3}}}, true}},
                  {"swap 3"},
                  0},
         }) {
        Ledger ledger;
        kit::Payout payout(ledger.wallet());
        for (const Pay& p : c.pays) {
            // Stored by the time pay returns, so whatever shows it next shows kept coins.
            const auto before = ledger.lines.size();
            EXPECT_EQ(payout.pay(p.part, p.grant), p.paid) << c.what << ": " << p.part;
            EXPECT_EQ(ledger.lines.size() > before, p.paid) << c.what << ": " << p.part;
            // Checked only after a payment, since a refused part may be one that was paid before
            // or one still open.
            if (p.paid) {
                EXPECT_TRUE(payout.paid(p.part)) << c.what;
            }
        }
        EXPECT_EQ(ledger.lines, c.stored) << c.what;
        EXPECT_EQ(payout.total().coins, c.totalCoins) << c.what;
    }
}

// pay still returns true: the missing addItem costs one log line naming the item and does not hold
// back the coins.
TEST(Payout, AnItemWithNowhereToGoIsLoggedAndItsCoinsStillPaid) {
    eng::test::LogCapture log;
    Ledger ledger;
    kit::Payout payout(ledger.wallet(false));
    EXPECT_TRUE(payout.pay("claim", kit::Grant{.coins = 7, .items = {{"hammer", 1}}}));
    EXPECT_EQ(ledger.lines, (std::vector<std::string>{"coins 7"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.front().find("hammer"), std::string::npos) << log.lines.front();
}

using kit::test::Purse;

TEST(Spend, TakesAPriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int balance;
        int price;
        bool taken;
        int balanceAfter;
        bool logged;
    };
    // A price the balance cannot cover is refused silently, a negative one with a log line. -50 is
    // below the balance of 100, so a plain comparison would accept it, and taking it would raise
    // the balance to 150.
    for (const Case& c : {
             Case{500, 500, true, 0, false},     // exactly the price
             Case{499, 500, false, 499, false},  // one short: refused, nothing taken
             Case{0, 0, true, 0, false},         // free
             Case{100, -50, false, 100, true},   // a negative price would pay coins
         }) {
        // Captured anew for each case, so a line from one cannot count for the next.
        eng::test::LogCapture log;
        Purse purse{c.balance};
        EXPECT_EQ(kit::spend(purse.wallet(), "theme", c.price), c.taken) << c.balance << " / " << c.price;
        EXPECT_EQ(purse.balance, c.balanceAfter) << c.balance << " / " << c.price;
        EXPECT_EQ(!log.lines.empty(), c.logged) << c.balance << " / " << c.price;
    }
}

TEST(Spend, AWalletThatTakesNoCoinsRefusesEveryPriceWithALine) {
    eng::test::LogCapture log;
    Ledger ledger;
    EXPECT_FALSE(kit::spend(ledger.wallet(), "hammer", 150));
    EXPECT_TRUE(ledger.lines.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.front().find("hammer"), std::string::npos) << log.lines.front();
}

// A refused charge does not close its part: 500 fails against 300, then succeeds against 800 and
// leaves 300. The video payment is another part and raises the balance to 340.
TEST(Payout, AChargeIsTakenOnceAndARefusedOneStaysOpen) {
    Purse purse{300};
    kit::Payout payout(purse.wallet());
    EXPECT_FALSE(payout.charge("theme", 500)) << "short";
    EXPECT_FALSE(payout.paid("theme"));
    purse.balance = 800;
    EXPECT_TRUE(payout.charge("theme", 500)) << "the same part, now covered";
    EXPECT_FALSE(payout.charge("theme", 500)) << "a second press";
    EXPECT_EQ(purse.balance, 300);
    EXPECT_EQ(purse.taken, 500);
    EXPECT_EQ(payout.charged(), 500);
    EXPECT_TRUE(payout.paid("theme"));
    // What was bought and what is paid are separate parts.
    EXPECT_TRUE(payout.pay("video", coins(40)));
    EXPECT_EQ(purse.balance, 340);
}

// The order matters: with one owned and 500 coins, the owned one is used and the coins stay. An
// owned count of -2 counts as none, so the price of 150 is held against 100 coins and refused.
TEST(PayForUse, FreeThenOwnedThenCoinsElseRefusedTakingNothing) {
    struct Case {
        const char* what;
        bool free;
        int owned, balance, price;
        kit::UsePaid paid;
        int balanceAfter;
        bool logged;
    };
    for (const Case& c : {
             Case{"a tutorial's use", true, 0, 0, 150, kit::UsePaid::Free, 0, false},
             Case{"an owned one before coins", false, 1, 500, 150, kit::UsePaid::Owned, 500, false},
             Case{"exactly the price", false, 0, 150, 150, kit::UsePaid::Coins, 0, false},
             Case{"one coin short", false, 0, 149, 150, kit::UsePaid::Refused, 149, false},
             Case{"a damaged stock counts as none", false, -2, 100, 150, kit::UsePaid::Refused, 100, false},
             Case{"a negative price", false, 0, 100, -150, kit::UsePaid::Refused, 100, true},
         }) {
        eng::test::LogCapture log;
        Purse purse{c.balance};
        EXPECT_EQ(kit::payForUse(purse.wallet(), "a prop", c.owned, c.price, c.free), c.paid) << c.what;
        EXPECT_EQ(purse.balance, c.balanceAfter) << c.what;
        EXPECT_EQ(!log.lines.empty(), c.logged) << c.what;
    }
}

}  // namespace
