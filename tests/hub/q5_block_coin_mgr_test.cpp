/*
 * Checks the coin balance, which is kept as text under "Key_Gold", through the manager's getVal
 * and add. One change touches three things at once: the stored text, the update event and the day
 * task that counts spending.
 */
#include "hub/q5_block_coin_mgr.h"

#include "framework/event_center.h"
#include "tests/hub/hub_state_fixture.h"

namespace {

using Coins = HubStateTest;

TEST_F(Coins, AnEmptyBalanceStartsAtFiveHundredAndIsWritten) {
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 500);
    EXPECT_EQ(hub_prefs::getString("Key_Gold"), "500");
}

TEST_F(Coins, ChangesStoreIntegerTextRaiseTheEventAndCountSpending) {
    int events = 0;
    VoskarSDK_Action<bool> listener([&](bool value) {
        EXPECT_TRUE(value);
        ++events;
    });
    VoskarSDK_EventCenter::GetInstance().AddEventListener<bool>(Q5_BLOCK_CoinMgr::kUpdateCoinEvent, listener);
    struct Case {
        const char* stored;
        int add;
        int balance;
        int spentCounted;
    };
    // Spending 200 from 120 stops at 0 yet counts the full 200 as spent. "12.9" is read as 12, so
    // adding 1 gives 13, and adding 5 to the largest int leaves it there instead of wrapping.
    const Case cases[] = {{"120", -200, 0, 200},
                          {"0", 30, 30, 0},
                          {"75", 0, 75, 0},
                          {"12.9", 1, 13, 0},
                          {"2147483647", 5, 2147483647, 0}};
    for (const auto& c : cases) {
        // Also drops the task record, so spending counted in one case does not carry into the
        // next.
        eng::preferences().deleteAll();
        hub_prefs::setString("Key_Gold", c.stored);
        int before = events;
        EXPECT_EQ(Q5_BLOCK_CoinMgr::add(c.add), c.balance) << c.stored;
        EXPECT_EQ(hub_prefs::getString("Key_Gold"), std::to_string(c.balance));
        // The event is raised once per call, even when the amount is 0.
        EXPECT_EQ(events, before + 1);
        EXPECT_EQ(dayEntry("cost_coin_800").cur, c.spentCounted) << c.stored;
    }
    VoskarSDK_EventCenter::GetInstance().RemoveEventListener<bool>(Q5_BLOCK_CoinMgr::kUpdateCoinEvent,
                                                                   listener);
}

TEST_F(Coins, TextThatIsNotANumberCountsAsZero) {
    // Unlike an empty balance, unreadable text does not bring the starting 500.
    hub_prefs::setString("Key_Gold", "lots");
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 0);
}

}  // namespace
