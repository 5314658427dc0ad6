#pragma once
// A world for the framework's panels, overlays and audio: the framework's own resources copied into a
// folder of this test process with the shared ones (tests add their own templates beside them), the UI
// runtime without a renderer, tweens, the audio clock, the frame timer and a scene canvas named "Canvas".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_runtime.h"
#include "framework/coin_data.h"
#include "framework/event_center.h"
#include "framework/framework_components.h"
#include "framework/global_value.h"
#include "framework/timer.h"
#include "framework/ui_manager.h"
#include "tests/support/temp_folder.h"

class OverlayTest : public ::testing::Test {
  protected:
    OverlayTest() : folder_("framework_overlay"), world(prepareRoot(folder_)), ui(world) {
        eng::installTweens(world);
        eng::installAudio(world);
        VoskarSDK_RegisterFrameworkComponents();
    }

    void SetUp() override {
        VoskarSDK_CoinData::coin(0);
        eng::preferences().deleteAll();
        VoskarSDK_EventCenter::GetInstance().Clear();
        VoskarSDKTimer::Reset();
        VoskarSDK_UIManager::GetInstance().panelDic.clear();
        VoskarSDK_UIManager::GetInstance().canvas = {};
        VoskarSDK_GlobalValue::GameName = "VoskarSDK";
        VoskarSDK_GlobalValue::CoinType = VoskarSDK_CoinAniNodeType::Spread;
        VoskarSDK_GlobalValue::developerTools = false;
        VoskarSDK_GlobalValue::isTestVideo = false;
        previousSink_ = eng::setLogSink([this](eng::LogLevel level, std::string_view line) {
            if (level >= eng::LogLevel::Warning) warnings.emplace_back(line);
        });
        world.createObject("Timer")->addComponent<VoskarSDKTimer>();
        canvas = world.createObject("Canvas");
        canvas->setLayer(world.layerFromName("UI"));
        canvas->transform().makeRect();
        canvas->addComponent<eng::CanvasScaler>()->uiScaleMode = eng::ScaleMode::ScaleWithScreenSize;
        canvas->addComponent<eng::Canvas>()->layout();
        canvas->addComponent<eng::GraphicRaycaster>();
    }
    void TearDown() override {
        eng::setLogSink(previousSink_);
        VoskarSDKTimer::Reset();
    }

    void stepFrames(int frames, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) world.step(dt);
    }
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // A template of this test, beside the framework's own (path without extension).
    void writeTemplate(const std::string& path, const std::string& json) {
        folder_.write(path + ".json", json);
    }
    int warningsWith(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : warnings) n += line.find(fragment) != std::string::npos;
        return n;
    }
    int* countEvent(const std::string& name) {
        counters_.push_back(std::make_unique<int>(0));
        int* counter = counters_.back().get();
        VoskarSDK_EventCenter::GetInstance().AddEventListener(name,
                                                              VoskarSDK_Action<>([counter] { ++*counter; }));
        return counter;
    }

  private:
    static std::filesystem::path prepareRoot(const eng::test::TempFolder& folder) {
        // The framework's own resources and the shared ones its panels are composed of.
        for (const char* part : {"VoskarSDK", "common"})
            std::filesystem::copy(std::filesystem::path(TEST_SOURCE_DIR) / "resources" / part, folder / part,
                                  std::filesystem::copy_options::recursive);
        return folder.path();
    }

    eng::test::TempFolder folder_;

  protected:
    eng::World world;
    eng::UiRuntime ui;
    eng::GameObject* canvas = nullptr;
    std::vector<std::string> warnings;

  private:
    eng::LogSink previousSink_;
    std::vector<std::unique_ptr<int>> counters_;
};
