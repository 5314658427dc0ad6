// The program as shipped: started with nothing but --headless (the script and the store dump are how the
// test drives and reads it), it reaches the home screen, opens and closes every hub dialog, claims a task
// and buys a bundle, and the store ends as those steps leave it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"

namespace {

std::string valueOf(const nlohmann::json& dump, const std::string& key) {
    for (const auto& entry : dump["keys"]) {
        if (entry["key"] == key)
            return entry["value"].is_string() ? entry["value"].get<std::string>() : entry["value"].dump();
    }
    return "<missing>";
}

TEST(HubTour, EveryDialogOpensAndClosesAndTheStoreKeepsWhatWasDone) {
    eng::test::TempFolder data("hub_tour");
    std::string dump = (data / "store.json").string();
    std::string command = "XDG_DATA_HOME='" + data.path().string() +
                          "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                          TEST_BINARY_DIR "/app/puzzlebox' --headless --script '" TEST_SOURCE_DIR
                                          "/tests/app/scripts/hub_tour.txt' --dump-store '" +
                          dump + "' > '" + (data / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(data / "log.txt").rdbuf();
    auto store = nlohmann::json::parse(std::ifstream(dump));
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
