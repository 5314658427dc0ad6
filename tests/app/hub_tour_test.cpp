// The program as shipped: started with nothing but --headless (the script and the store dump are how the
// test drives and reads it), it reaches the home screen, opens and closes every hub dialog, claims a task
// and buys a bundle, and the store ends as those steps leave it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

using program_test::valueOf;

TEST(HubTour, EveryDialogOpensAndClosesAndTheStoreKeepsWhatWasDone) {
    eng::test::TempFolder data("hub_tour");
    const std::string dump = (data / "store.json").string();
    ASSERT_TRUE(
        program_test::runShippedProgram(data.path(), "--headless --script '" TEST_SOURCE_DIR
                                                     "/tests/app/scripts/hub_tour.txt' --dump-store '" +
                                                         dump + "'"));
    const auto store = program_test::readStoreDump(dump);
    EXPECT_EQ(valueOf(store, "Key_Gold"), "500") << "+50 for the login task, -50 for one cube";
    EXPECT_EQ(valueOf(store, "HOMBA_props"), R"({"singleCube":1})");
    EXPECT_EQ(valueOf(store, "Key_Vibrate"), "0");
    EXPECT_EQ(valueOf(store, "Key_Sound"), "1");
    auto tasks = nlohmann::json::parse(valueOf(store, "rabuno_my_task"));
    EXPECT_TRUE(tasks["day"]["login"]["geted"].get<bool>());
    EXPECT_EQ(tasks["day"]["cost_coin_800"]["cur"], 50);
    EXPECT_EQ(valueOf(store, "KAVU_bool_record"), R"({"gunteva_old_data_reWrite":true})");
    EXPECT_NE(valueOf(store, "target_mode_day_level_new"), "<missing>");
}

}  // namespace
