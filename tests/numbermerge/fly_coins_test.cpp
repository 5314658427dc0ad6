// Coin flights are cosmetic: with the same seed, a game deals the same cards whether or not coins flew
// between the deals.
#include "numbermerge/fly_coins.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/random.h"
#include "numbermerge/board_game.h"
#include "numbermerge/rules/launcher.h"
#include "tests/framework/overlay_fixture.h"

namespace {

class FlyCoins : public OverlayTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, as the steps below use its world and canvas.
        OverlayTest::SetUp();
        std::ifstream in(std::string(TEST_SOURCE_DIR) + "/resources/" + Q5_3_2048_FlyCoinsAction::coinPath +
                         ".json");
        std::stringstream text;
        text << in.rdbuf();
        // The coin resource is stored under the class's own coinPath before initCoin runs, so it
        // is in place when the pool is set up.
        writeTemplate(Q5_3_2048_FlyCoinsAction::coinPath, text.str());
        Q5_3_2048_FlyCoinsAction::initCoin(world.createObject("Pool", canvas));
    }

    // The next cards of `turns` refills on `seed`; with `flights`, both kinds of flight start before each.
    std::vector<int> deals(std::uint64_t seed, bool flights, int turns = 12) {
        // Seeding the shared generator gives both runs the same start. Any number that a flight
        // drew from the deals' sequence would shift the cards after it.
        eng::random().seed(seed);
        merge::Launcher launcher;
        launcher.spawnList = {2, 4, 8, 16, 32, 64, 128};
        launcher.firstFill(2, 4);
        std::vector<int> next;
        for (int turn = 0; turn < turns; ++turn) {
            if (flights) {
                Q5_3_2048_FlyCoinsAction::SpreadShowAni(canvas, {100, 100, 0}, {600, 1200, 0}, {});
                Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(canvas, {360, 640, 0}, {600, 1200, 0}, {});
                // Without coins in the air the two runs would match for free and the comparison
                // would prove nothing.
                EXPECT_GT(Q5_3_2048_FlyCoinsAction::coinsInFlight(), 0) << "coins fly on turn " << turn;
            }
            launcher.refill(Q5_3_2048_3_Game1::dealRandom());
            next.push_back(launcher.next.value);
            // Time passes between deals, so numbers drawn while coins move would show up too, not
            // only those drawn at the start.
            stepFrames(20);
        }
        // Lets the last flights finish, so the next run starts with none in the air.
        stepSeconds(4);
        return next;
    }
};

TEST_F(FlyCoins, DealsAreTheSameWithAndWithoutFlights) {
    for (std::uint64_t seed : {1u, 7u, 2026u}) {
        const std::vector<int> quiet = deals(seed, false);
        EXPECT_EQ(deals(seed, true), quiet) << "seed " << seed;
    }
    EXPECT_EQ(Q5_3_2048_FlyCoinsAction::coinsInFlight(), 0) << "every coin landed";
}

TEST_F(FlyCoins, EachFlightCallsBackOnceWhenItsLastCoinLands) {
    // Separate counters, so one flight calling back twice cannot hide the other not calling at
    // all.
    int spread = 0, scatter = 0;
    Q5_3_2048_FlyCoinsAction::SpreadShowAni(canvas, {100, 100, 0}, {600, 1200, 0}, [&] { ++spread; });
    Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(canvas, {360, 640, 0}, {600, 1200, 0},
                                                     [&] { ++scatter; });
    stepSeconds(0.2f);
    // The counters only go up, so a sum of 0 means that neither has called back yet.
    EXPECT_EQ(spread + scatter, 0);
    stepSeconds(4);
    // Exactly 1: a callback for each coin, not for the whole flight, would give more.
    EXPECT_EQ(spread, 1);
    EXPECT_EQ(scatter, 1);
}

}  // namespace
