/*
 * Resets the state that outlives a single test: stored preferences, the day override and the task
 * configuration are filled in SetUp and emptied in TearDown. Tests drive the hub's static
 * functions directly and read progress back through the two entry helpers.
 */
#pragma once
// An empty in-memory store, a world on the real resources and the hub's task configuration loaded from a
// small text, with the day pinned so record roll-overs are under the test's control.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "framework/event_center.h"
#include "hub/hub_prefs.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_loading.h"

// Visibility is varied on purpose: NOT_IN_BUILD hides hidden_task although KAVU is listed too, an
// empty userList still shows, and isShow false hides sign_times_5 despite ALL.
inline constexpr const char* kSmallTaskConfig = R"({
  "day": [
    {"type": "login", "times": 1, "award": [{"type": "coin", "value": 50}], "userList": ["ALL"]},
    {"type": "cost_coin_800", "times": 800, "award": [{"type": "coin", "value": 100}], "userList": ["KAVU"]},
    {"type": "use_props_3", "times": 3, "award": [{"type": "coin", "value": 20}], "userList": []},
    {"type": "hidden_task", "times": 2, "award": [], "userList": ["KAVU", "NOT_IN_BUILD"]}
  ],
  "achieve": [
    {"type": "clear_10", "times": 10, "award": [{"type": "coin", "value": 5}], "userList": ["KAVU"]},
    {"type": "clear_50", "times": 50, "award": [{"type": "coin", "value": 5}], "userList": ["KAVU"]},
    {"type": "sign_times_5", "times": 5, "award": [{"type": "singleCube", "value": 2}], "userList": ["ALL"], "isShow": false}
  ]
})";

class HubStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::preferences().deleteAll();
        world_ = std::make_unique<eng::World>(TEST_SOURCE_DIR "/resources");
        today_ = "day-1";
        // The lambda reads today_ at each call, so a test rolls the day over just by assigning it.
        // It captures this, so TearDown must drop it before the fixture goes away.
        Q5_BLOCK_Global::todayOverride = [this] { return today_; };
        Q5_BLOCK_Loading::loadTaskConfig(kSmallTaskConfig);
        Q5_BLOCK_Global::init();
    }
    void TearDown() override {
        Q5_BLOCK_Global::todayOverride = nullptr;
        Q5_BLOCK_Global::taskConfig.reset();
        eng::preferences().deleteAll();
        world_.reset();
    }
    // Returns a copy. A missing record or id gives -1 numbers, so it cannot pass for an entry at
    // zero progress.
    taskRecordItem dayEntry(const std::string& id) {
        auto record = Q5_BLOCK_Global::getMyTask();
        auto* entry = record ? hubFind(record->day, id) : nullptr;
        return entry ? *entry : taskRecordItem{-1, -1, false};
    }
    taskRecordItem achieveEntry(const std::string& id) {
        auto record = Q5_BLOCK_Global::getMyTask();
        auto* entry = record ? hubFind(record->achieve, id) : nullptr;
        return entry ? *entry : taskRecordItem{-1, -1, false};
    }

    std::unique_ptr<eng::World> world_;
    std::string today_;
};
