#pragma once
// A fresh platform per test: empty preferences, settings and SDK configuration at their built-in values, no
// pending video, the simulated Android host with the given settings answering through the world's messages,
// and the SDK's web client on a client of the test's own that the frame loop polls.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/desktop_host.h"
#include "engine/host/host.h"
#include "engine/net/http_client.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/clock.h"
#include "framework/common_init.h"
#include "framework/event_center.h"
#include "framework/feedback_hooks.h"
#include "framework/global_value.h"
#include "framework/timer.h"
#include "platform/android_util.h"
#include "platform/config_data.h"
#include "platform/platform_setup.h"
#include "platform/sdk_manager.h"
#include "platform/sdk_settings.h"
#include "platform/web_request.h"

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::preferences().deleteAll();
        VoskarSDK_EventCenter::GetInstance().Clear();
        VoskarSDKTimer::Reset();
        VoskarSDK_Settings::reset();
        VoskarSDK_ConfigData::reset();
        VoskarSDK_AndroidUtil::ResetProcessState();
        VoskarSDK_CommonInit::ResetProcessState();
        VoskarSDK_GlobalValue::GameName = "YouGameName";
        VoskarSDK_GlobalValue::isOpenVedio = true;
        VoskarSDK_GlobalValue::isAudit = true;
        VoskarSDK_FeedbackHooks::showToast = [this](const std::string& text) { toasts.push_back(text); };
        VoskarSDK_FeedbackHooks::showLoading = [this] { ++loadingShown; };
        VoskarSDK_FeedbackHooks::hideLoading = [this] { ++loadingHidden; };
        previousSink_ =
            eng::setLogSink([this](eng::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        VoskarSDK_InstallPlatform(world);
        world.addSystem(eng::FramePhase::Update, [this](float dt) {
            eng::host().update(dt);
            client.poll();
        });
        VoskarSDK_WebRequest::useClient(&client);
    }
    void TearDown() override {
        VoskarSDK_WebRequest::useClient(nullptr);
        eng::installHost(nullptr);
        eng::setLogSink(previousSink_);
        eng::setClockOverride(std::nullopt);
        VoskarSDK_FeedbackHooks::showToast = {};
        VoskarSDK_FeedbackHooks::showLoading = {};
        VoskarSDK_FeedbackHooks::hideLoading = {};
        VoskarSDK_Settings::reset();
        VoskarSDKTimer::Reset();
    }

    // Installs the simulated host with these settings (KEY=VALUE as the program takes them).
    eng::DesktopHost& useHost(const std::vector<std::string>& settings = {}) {
        eng::DesktopHostSettings hostSettings;
        hostSettings.applyAll(settings);
        auto& installed = eng::installHost(std::make_unique<eng::DesktopHost>(hostSettings));
        installed.setMessenger(
            [this](const std::string& object, const std::string& method, const std::string& payload) {
                world.sendMessage(object, method, payload);
            });
        return static_cast<eng::DesktopHost&>(installed);
    }
    // The framework's start-up with the platform plugged in (makes the receiver and starts the manager).
    void startSdk() {
        VoskarSDK_CommonInit::Init("YouGameName", {}, false, false, false);
        world.step(1 / 60.f);
    }

    void stepFrames(int frames, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) world.step(dt);
    }
    // Steps frames (real time passing) until done() or the limit; true when done.
    bool stepUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            world.step(1 / 60.f);
            client.wait(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool stepUntilIdle() {
        return stepUntil([this] { return client.inFlight() == 0; });
    }
    bool logged(std::string_view fragment) const {
        for (const auto& line : logLines) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::size_t countLogged(std::string_view fragment) const {
        std::size_t n = 0;
        for (const auto& line : logLines) n += line.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    // Trusts the test certificate of "localhost" (and nothing else), so HTTPS runs against the loopback
    // server.
    static eng::HttpClientOptions testClientOptions() {
        eng::HttpClientOptions options;
        options.caFile = std::string(TEST_SOURCE_DIR) + "/tests/engine/net/data/localhost.crt";
        return options;
    }

    eng::World world{std::string(TEST_SOURCE_DIR) + "/resources"};
    eng::HttpClient client{testClientOptions()};
    std::vector<std::string> toasts;
    std::vector<std::string> logLines;
    int loadingShown = 0;
    int loadingHidden = 0;

  private:
    eng::LogSink previousSink_;
};
