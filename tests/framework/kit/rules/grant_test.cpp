#include "framework/kit/rules/grant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace {

// A wallet that writes down what it was asked to store, in order.
struct Ledger {
    std::vector<std::string> lines;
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
            if (p.paid) {
                EXPECT_TRUE(payout.paid(p.part)) << c.what;
            }
        }
        EXPECT_EQ(ledger.lines, c.stored) << c.what;
        EXPECT_EQ(payout.total().coins, c.totalCoins) << c.what;
    }
}

TEST(Payout, AnItemWithNowhereToGoIsLoggedAndItsCoinsStillPaid) {
    eng::test::LogCapture log;
    Ledger ledger;
    kit::Payout payout(ledger.wallet(false));
    EXPECT_TRUE(payout.pay("claim", kit::Grant{.coins = 7, .items = {{"hammer", 1}}}));
    EXPECT_EQ(ledger.lines, (std::vector<std::string>{"coins 7"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.front().find("hammer"), std::string::npos) << log.lines.front();
}

}  // namespace
