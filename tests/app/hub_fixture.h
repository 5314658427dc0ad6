#pragma once
// A headless program started on the hub's loading scene with a fresh store, stepped frame by frame, with
// the hub's process-wide state reset so every test starts as a first launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/host/desktop_host.h"
#include "engine/host/host.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/clock.h"
#include "framework/common_init.h"
#include "framework/timer.h"
#include "hub/block_mode_links.h"
#include "hub/hub_services.h"
#include "hub/q5_block_curtain.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_loading.h"
#include "tests/support/temp_folder.h"

class HubProgramTest : public ::testing::Test {
  protected:
    HubProgramTest() : data_("hub_program") {}

    static void resetHubState() {
        Q5_BLOCK_Global::taskConfig.reset();
        Q5_BLOCK_Global::isbnShowNum = 0;
        Q5_BLOCK_Global::starGoalConfig.reset();
        Q5_BLOCK_Global::todayOverride = nullptr;
        Q5_BLOCK_TargetChallenge::ChallengeMode = false;
        Q5_BLOCK_TargetChallenge::curChallDay = 0;
        Q5_BLOCK_TargetChallenge::curChallMonth.clear();
        Q5_BLOCK_TargetChallenge::TargetChallenge = {};
        Q5_BLOCK_ModeLinks::classicPause = false;
        Q5_BLOCK_ModeLinks::sudokuPause = false;
        Q5_BLOCK_DiaBase::resetOpenCount();
        Q5_BLOCK_Loading::onlineTimerId = 0;
        Q5_BLOCK_ServiceHooks::lookVideo = nullptr;
        Q5_BLOCK_ServiceHooks::showToast = nullptr;
        VoskarSDKTimer::Reset();
        VoskarSDK_CommonInit::ResetProcessState();
    }

    void SetUp() override { resetHubState(); }
    void TearDown() override {
        program_.reset();
        eng::setClockOverride(std::nullopt);
        resetHubState();
    }

    // Starts the program; `before` runs after the store is open and before the first frame.
    void start(const std::string& scene = "Q5_BLOCK_Loading", std::vector<std::string> host = {}) {
        app::ProgramOptions options;
        options.headless = true;
        options.scene = scene;
        options.dataDir = data_.path().string();
        options.lang = "en";
        options.seed = 7;
        options.hostSettings = std::move(host);
        options.width = screenWidth_;
        options.height = screenHeight_;
        program_ = std::make_unique<app::Program>(options);
        ASSERT_TRUE(program_->start());
    }
    eng::World& world() { return program_->world(); }
    // The frame the next start() opens (0: the mode's default).
    void setScreen(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    void steps(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world().step(dt);
    }
    // Steps until the named scene is active (at most `limit` frames); false when it never came.
    bool stepUntilScene(const std::string& scene, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (world().activeSceneName() == scene) return true;
            world().step(1.0f / 60.0f);
        }
        return world().activeSceneName() == scene;
    }
    eng::GameObject* find(const std::string& path) { return world().find(path); }
    template <class T>
    T* component(const std::string& path) {
        auto* object = find(path);
        return object ? object->getComponent<T>() : nullptr;
    }
    std::string pref(const std::string& key) { return eng::preferences().getString(key); }

    eng::test::TempFolder data_;
    std::unique_ptr<app::Program> program_;
    int screenWidth_ = 0, screenHeight_ = 0;
};
