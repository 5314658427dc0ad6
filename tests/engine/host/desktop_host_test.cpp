#include "engine/host/desktop_host.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/native_api.h"

namespace {

using namespace eng::native;

struct Message {
    std::string object;
    std::string method;
    nlohmann::json payload;
};

// A desktop host wired to a recording messenger, as the program wires it to send-message-by-name.
class DesktopHostTest : public ::testing::Test {
  protected:
    DesktopHostTest() {
        host_.setMessenger(
            [this](const std::string& object, const std::string& method, const std::string& payload) {
                messages_.push_back({object, method, nlohmann::json::parse(payload)});
            });
    }

    void requestVideo() { ASSERT_TRUE(host_.call(kJsUtil, kCallPay, {action::kAdWatch})); }
    void advance(float seconds, int frames) {
        for (int i = 0; i < frames; ++i) host_.update(seconds / static_cast<float>(frames));
    }

    eng::DesktopHost host_;
    std::vector<Message> messages_;
};

TEST_F(DesktopHostTest, DefaultVideoSucceedsAfterItsDelayAndNotBefore) {
    requestVideo();
    const auto pending = host_.pendingVideo();
    ASSERT_TRUE(pending.has_value());
    EXPECT_GT(pending->totalSeconds, 0.0f);
    EXPECT_LE(pending->totalSeconds, 5.0f);  // short enough to keep the games playable

    advance(pending->totalSeconds * 0.9f, 9);
    EXPECT_TRUE(messages_.empty());
    advance(pending->totalSeconds * 0.2f, 2);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].object, kReceiverObject);
    EXPECT_EQ(messages_[0].method, kReceiverMethod);
    EXPECT_EQ(messages_[0].payload, nlohmann::json::parse(R"({"code":2200,"flag":1,"action_id":-1})"));
    EXPECT_FALSE(host_.pendingVideo().has_value());

    advance(10.0f, 1);
    EXPECT_EQ(messages_.size(), 1u);  // answered once only
}

TEST_F(DesktopHostTest, ScriptedFailureAnswersWithFlagZeroAndTheRequestedCode) {
    ASSERT_TRUE(host_.settings().apply("video_result=failure"));
    ASSERT_TRUE(host_.settings().apply("video_delay=0.5"));
    ASSERT_TRUE(host_.call(kJsUtil, kCallPay, {action::kAdWatchNew}));
    advance(0.49f, 1);
    EXPECT_TRUE(messages_.empty());
    advance(0.02f, 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].payload["flag"], 0);
    EXPECT_EQ(messages_[0].payload["code"], action::kAdWatchNew);
}

TEST_F(DesktopHostTest, ZeroDelayStillAnswersFromUpdateNotInsideTheCall) {
    ASSERT_TRUE(host_.settings().apply("video_delay=0"));
    requestVideo();
    EXPECT_TRUE(messages_.empty());
    host_.update(0.0f);
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(DesktopHostTest, SilenceAcceptsTheVideoButNeverAnswers) {
    ASSERT_TRUE(host_.settings().apply("video_result=silence"));
    requestVideo();
    EXPECT_FALSE(host_.pendingVideo().has_value());
    advance(600.0f, 60);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DesktopHostTest, UnavailableVideoFailsTheCallItself) {
    ASSERT_TRUE(host_.settings().apply("video_result=unavailable"));
    EXPECT_FALSE(host_.call(kJsUtil, kCallPay, {action::kAdWatch}));
    advance(600.0f, 1);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DesktopHostTest, ReceiverThatRequestsTheNextVideoGetsItAnsweredLater) {
    // Games chain videos from the answer handler; the host must not lose or double-fire the new request.
    ASSERT_TRUE(host_.settings().apply("video_delay=1"));
    host_.setMessenger(
        [this](const std::string& object, const std::string& method, const std::string& payload) {
            messages_.push_back({object, method, nlohmann::json::parse(payload)});
            if (messages_.size() == 1) host_.call(kJsUtil, kCallPay, {action::kAdWatch});
        });
    requestVideo();
    advance(1.0f, 1);
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(host_.pendingVideo().has_value());
    advance(1.0f, 1);
    EXPECT_EQ(messages_.size(), 2u);
}

TEST_F(DesktopHostTest, AnswersGoToTheConfiguredReceiver) {
    ASSERT_TRUE(host_.settings().apply("receiver=bridgeObject"));
    ASSERT_TRUE(host_.settings().apply("receiver_method=OnAnswer"));
    ASSERT_TRUE(host_.settings().apply("video_delay=0"));
    requestVideo();
    host_.update(0.016f);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].object, "bridgeObject");
    EXPECT_EQ(messages_[0].method, "OnAnswer");
}

TEST_F(DesktopHostTest, SwitchesAndValuesFollowTheSettings) {
    EXPECT_TRUE(host_.isPresent());
    EXPECT_FALSE(host_.getBool(kJsUtil, kGetBooleanValue, {std::string("isAudit")}, true));
    EXPECT_TRUE(host_.getBool(kJsUtil, kGetBooleanValue, {std::string("isOpenVideo")}, false));
    EXPECT_EQ(host_.getInt(kJsUtil, kGetValue2, {std::string("trackNum")}, -1), 0);
    EXPECT_EQ(host_.getString(kJsUtil, kGetStringValue, {std::string("channel")}), "desktop");

    EXPECT_EQ(host_.settings().applyAll({"review=1", "video=off", "tracking=yes", "channel=", "isbn=A~B",
                                         "value.isProtocol=1", "value.isShowRate=0", "value.rate_index=5",
                                         "header={\"umid\":\"abc\"}"}),
              9);
    EXPECT_TRUE(host_.getBool(kJsUtil, kGetBooleanValue, {std::string("isAudit")}, false));
    EXPECT_FALSE(host_.getBool(kJsUtil, kGetBooleanValue, {std::string("isOpenVideo")}, true));
    EXPECT_EQ(host_.getInt(kJsUtil, kGetValue2, {std::string("trackNum")}, -1), 100);
    EXPECT_EQ(host_.getString(kJsUtil, kGetStringValue, {std::string("channel")}, "x"), "");
    EXPECT_EQ(host_.getString(kJsUtil, kGetStringValue, {std::string("isbn")}), "A~B");
    EXPECT_EQ(host_.getInt(kJsUtil, kGetValue2, {std::string("isProtocol")}, -1), 1);
    EXPECT_FALSE(host_.getBool(kJsUtil, kGetBooleanValue, {std::string("isShowRate")}, true));
    EXPECT_EQ(host_.getInt(kJsUtil, kGetIntegerValue, {std::string("rate_index")}, 3), 5);
    EXPECT_EQ(nlohmann::json::parse(host_.getJson(kJsUtil, kGetHeader, {}))["umid"], "abc");
}

TEST_F(DesktopHostTest, UnsetValuesLeaveTheCallersDefault) {
    EXPECT_EQ(host_.getInt(kJsUtil, kGetValue2, {std::string("AgeAppropriate")}, 7), -1);
    EXPECT_TRUE(host_.getBool(kJsUtil, kGetBooleanValue, {std::string("isShowRate")}, true));
    EXPECT_EQ(host_.getInt(kJsUtil, kGetIntegerValue, {std::string("rate_interval")}, 3), 3);
    EXPECT_EQ(host_.getString(kJniUtil, "getLoginData", {}), "");
}

TEST_F(DesktopHostTest, WrongTypedValueIsLoggedAndFallsBack) {
    ASSERT_TRUE(host_.settings().apply("value.rate_index=many"));
    std::string logged;
    auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view line) { logged += line; });
    EXPECT_EQ(host_.getInt(kJsUtil, kGetIntegerValue, {std::string("rate_index")}, 3), 3);
    // Asking for a boolean where the host answers a text is the caller's mistake, but still not a crash.
    EXPECT_TRUE(host_.getBool(kJsUtil, kGetStringValue, {std::string("channel")}, true));
    eng::setLogSink(previous);
    EXPECT_NE(logged.find("rate_index"), std::string::npos);
    EXPECT_NE(logged.find("wrong type"), std::string::npos);
}

TEST_F(DesktopHostTest, RecordsEveryCallWithItsArguments) {
    host_.call(kJsUtil, kShowPauseAd, {true, 300.0f});
    host_.call(kJsUtil, kJniLevel, {std::string("level"), 12, 1});
    host_.getBool(kJsUtil, kGetBooleanValue, {std::string("isAudit")}, true);
    const std::vector<eng::HostCall> expected{
        {kJsUtil, kShowPauseAd, {true, 300.0f}},
        {kJsUtil, kJniLevel, {std::string("level"), 12, 1}},
        {kJsUtil, kGetBooleanValue, {std::string("isAudit")}},
    };
    EXPECT_EQ(host_.calls(), expected);
    EXPECT_EQ(host_.countCalls(kJniLevel), 1u);
    EXPECT_EQ(eng::describe(host_.calls()[1]), "com.util.JsUtil.jniLevel(\"level\", 12, 1)");
    host_.clearCalls();
    EXPECT_TRUE(host_.calls().empty());
}

TEST_F(DesktopHostTest, AnswerWithoutAMessengerIsLoggedNotLost) {
    eng::DesktopHost unwired;
    ASSERT_TRUE(unwired.settings().apply("video_delay=0"));
    std::string logged;
    auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view line) { logged += line; });
    unwired.call(kJsUtil, kCallPay, {action::kAdWatch});
    unwired.update(0.1f);
    eng::setLogSink(previous);
    EXPECT_NE(logged.find("no messenger"), std::string::npos);
}

TEST_F(DesktopHostTest, BadFrameTimesDoNotAdvanceTheVideo) {
    requestVideo();
    host_.update(-5.0f);
    host_.update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(messages_.empty());
    EXPECT_FLOAT_EQ(host_.pendingVideo()->secondsLeft, host_.pendingVideo()->totalSeconds);
}

}  // namespace
