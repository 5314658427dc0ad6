// The number-merge module menu played through the shipped program: opened with --scene, it signs in, claims
// the login task and buys hammers in the shop; the store dump holds what those steps paid.
#include <gtest/gtest.h>

#include <string>

#include "numbermerge/frontend/front_store.h"
#include "tests/app/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

using program_test::valueOf;

TEST(MergeFrontTour, SignsInClaimsATaskAndBuysInTheShop) {
    eng::test::TempFolder data("merge_front_tour");
    const std::string dump = (data / "store.json").string();
    const std::string today = std::to_string(merge_front::todayStamp());
    ASSERT_TRUE(program_test::runShippedProgram(
        data.path(), "--headless --scene Q5_3_2048_MainSence --script '" TEST_SOURCE_DIR
                     "/tests/app/scripts/merge_front_tour.txt' --dump-store '" +
                         dump + "'"));
    const auto store = program_test::readStoreDump(dump);
    EXPECT_EQ(valueOf(store, "Key_Gold"), "9750")
        << "10000 to start, +100 signed in, +100 login task, -450 hammers";
    EXPECT_EQ(valueOf(store, "Q5_3_2048_dailyNum"), "1");
    EXPECT_EQ(valueOf(store, "Q5_3_2048_dailyTime"), today);
    EXPECT_EQ(valueOf(store, "Q5_3_2048_LogIn#get1"), "1");
    EXPECT_EQ(valueOf(store, "Q5_3_2048_LogInLastDay"), today);
    EXPECT_EQ(valueOf(store, "Q5_3_2048_HammerTool"), "13") << "10 of the first run and 3 bought";
    EXPECT_EQ(valueOf(store, "costCoinNum"), "450");
    EXPECT_EQ(valueOf(store, "Game_FirstSign"), "0");
}

}  // namespace
