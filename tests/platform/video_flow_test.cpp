// Rewarded videos end to end through the SDK manager, the Android platform object and the simulated host.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/platform_fixture.h"

namespace {

class VideoFlow : public PlatformTest {
  protected:
    void request(int index = 0) {
        VoskarSDKManager::GetInstance().showRewardVideo(
            [this, index] { outcomes.push_back("success" + suffix(index)); },
            [this, index] { outcomes.push_back("failure" + suffix(index)); });
    }
    static std::string suffix(int index) { return index ? std::to_string(index) : std::string(); }

    std::vector<std::string> outcomes;
};

struct HostOutcomeCase {
    const char* setting;
    const char* outcome;
};

void PrintTo(const HostOutcomeCase& c, std::ostream* os) {
    *os << c.setting;
}

class VideoHostOutcome : public VideoFlow, public ::testing::WithParamInterface<HostOutcomeCase> {};

TEST_P(VideoHostOutcome, TheHostsAnswerAfterTheVideoSelectsTheAction) {
    useHost({"video_delay=1", GetParam().setting});
    startSdk();
    request();
    EXPECT_TRUE(outcomes.empty());  // the video is playing
    EXPECT_EQ(loadingShown, 1);
    stepFrames(30);
    EXPECT_TRUE(outcomes.empty());
    stepFrames(40);
    EXPECT_EQ(outcomes, std::vector<std::string>{GetParam().outcome});
    EXPECT_EQ(loadingHidden, 1);
    EXPECT_FALSE(VoskarSDK_AndroidUtil::hasPendingVideo());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VideoHostOutcome,
                         ::testing::Values(HostOutcomeCase{"video_result=success", "success"},
                                           HostOutcomeCase{"video_result=failure", "failure"}));

TEST_F(VideoFlow, ASilentHostFailsTheRequestAfterTheTimeOut) {
    useHost({"video_result=silence"});
    VoskarSDK_Settings::apply("video_timeout=2");
    startSdk();
    request();
    stepFrames(100);
    EXPECT_TRUE(outcomes.empty());
    stepFrames(30);
    EXPECT_EQ(outcomes, std::vector<std::string>{"failure"});
    EXPECT_EQ(loadingHidden, 1);
    EXPECT_TRUE(logged("no answer from the host in time"));
    // A late answer finds nothing waiting and runs nothing.
    world.sendMessage("androidReceiverObj", "ReceiverResult", R"({"code":2200,"flag":1})");
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(VideoFlow, TheTimeOutRunsOnRealTimeSoAPausedGameStillEndsTheRequest) {
    useHost({"video_result=silence"});
    VoskarSDK_Settings::apply("video_timeout=1");
    startSdk();
    world.setTimeScale(0);
    request();
    stepFrames(70);
    EXPECT_EQ(outcomes, std::vector<std::string>{"failure"});
}

TEST_F(VideoFlow, ASecondRequestReplacesTheFirstWhichFails) {
    useHost({"video_delay=1"});
    startSdk();
    request(1);
    stepFrames(20);
    request(2);
    EXPECT_EQ(outcomes, std::vector<std::string>{"failure1"});
    stepFrames(70);
    // Both simulated videos answer; only the waiting (second) request takes an answer.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failure1", "success2"}));
}

TEST_F(VideoFlow, AHostWithoutTheVideoMethodFailsAtOnceAndSwitchesVideosOff) {
    useHost({"video_result=unavailable"});
    startSdk();
    ASSERT_TRUE(VoskarSDK_GlobalValue::isOpenVedio);
    request();
    EXPECT_EQ(outcomes, std::vector<std::string>{"failure"});
    EXPECT_FALSE(VoskarSDK_GlobalValue::isOpenVedio);
    EXPECT_EQ(loadingShown, 0);
    EXPECT_FALSE(VoskarSDK_AndroidUtil::hasPendingVideo());
}

TEST_F(VideoFlow, AnEmptyChannelGrantsTheRewardAtOnceWithAToast) {
    auto& host = useHost({"channel="});
    startSdk();
    request();
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(toasts, std::vector<std::string>{"视频跳过"});
    EXPECT_EQ(host.countCalls("callPay"), 0u);
}

TEST_F(VideoFlow, WithoutANativeHostTheVideoSucceedsInsideTheRequest) {
    eng::installHost(nullptr);
    startSdk();
    VoskarSDK_AndroidUtil::callRewardedVideo(
        2200, std::make_unique<WatchingVedio>([this] { outcomes.push_back("success"); }, [] {}), true);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(loadingShown, 0);
}

TEST_F(VideoFlow, TheDefaultPlatformBeforeStartUpGrantsTheRewardAtOnce) {
    useHost();
    request();
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

}  // namespace
