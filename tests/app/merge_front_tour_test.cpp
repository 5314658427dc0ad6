// The number-merge module menu played through the shipped program: opened with --scene, it signs in, claims
// the login task and buys hammers in the shop; the store dump holds what those steps paid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/sys/clock.h"
#include "numbermerge/frontend/front_store.h"
#include "tests/support/temp_folder.h"

namespace {

std::string valueOf(const nlohmann::json& dump, const std::string& key) {
    for (const auto& entry : dump["keys"]) {
        if (entry["key"] == key)
            return entry["value"].is_string() ? entry["value"].get<std::string>() : entry["value"].dump();
    }
    return "<missing>";
}

TEST(MergeFrontTour, SignsInClaimsATaskAndBuysInTheShop) {
    eng::test::TempFolder data("merge_front_tour");
    std::string dump = (data / "store.json").string();
    const std::string today = std::to_string(merge_front::todayStamp());
    std::string command = "XDG_DATA_HOME='" + data.path().string() +
                          "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                          TEST_BINARY_DIR "/app/puzzlebox' --headless --scene Q5_3_2048_MainSence --script '" TEST_SOURCE_DIR
                                          "/tests/app/scripts/merge_front_tour.txt' --dump-store '" +
                          dump + "' > '" + (data / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(data / "log.txt").rdbuf();
    auto store = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(valueOf(store, "Key_Gold"), "9750") << "10000 to start, +100 signed in, +100 login task, -450 hammers";
    EXPECT_EQ(valueOf(store, "Q5_3_2048_dailyNum"), "1");
    EXPECT_EQ(valueOf(store, "Q5_3_2048_dailyTime"), today);
    EXPECT_EQ(valueOf(store, "Q5_3_2048_LogIn#get1"), "1");
    EXPECT_EQ(valueOf(store, "Q5_3_2048_LogInLastDay"), today);
    EXPECT_EQ(valueOf(store, "Q5_3_2048_HammerTool"), "13") << "10 of the first run and 3 bought";
    EXPECT_EQ(valueOf(store, "costCoinNum"), "450");
    EXPECT_EQ(valueOf(store, "Game_FirstSign"), "0");
}

}  // namespace
