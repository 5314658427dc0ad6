#pragma once
// A fresh framework state per test: an empty in-memory preference store, no listeners, no timers, the
// process-wide values at their start values, and a world stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/clock.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/timer.h"

class FrameworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::preferences().deleteAll();
        VoskarSDK_EventCenter::GetInstance().Clear();
        VoskarSDKTimer::Reset();
        VoskarSDK_GlobalValue::GameName = "YouGameName";
        previousSink_ = eng::setLogSink([this](eng::LogLevel level, std::string_view line) {
            if (level >= eng::LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    void TearDown() override {
        eng::setLogSink(previousSink_);
        eng::setClockOverride(std::nullopt);
        VoskarSDKTimer::Reset();
    }

    void stepFrames(int frames, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) world.step(dt);
    }
    // Counts how often the event name is raised (no argument).
    int* countEvent(const std::string& name) {
        counters_.push_back(std::make_unique<int>(0));
        int* counter = counters_.back().get();
        VoskarSDK_EventCenter::GetInstance().AddEventListener(name,
                                                              VoskarSDK_Action<>([counter] { ++*counter; }));
        return counter;
    }
    bool warned(std::string_view fragment) const {
        for (const auto& line : warnings_) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    eng::World world;
    std::vector<std::string> warnings_;

  private:
    eng::LogSink previousSink_;
    std::vector<std::unique_ptr<int>> counters_;
};
