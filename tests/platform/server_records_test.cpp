// Analytics records against a real server on loopback: bodies, headers, the level clock, the switches.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/platform_fixture.h"
#include "tests/platform/sdk_server.h"

namespace {

constexpr const char* kLevelPath = "/mini/events/levelRecord";
constexpr std::int64_t kT0 = 1'700'000'000'000;

class ServerRecords : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        server.reply(kLevelPath, {});
        server.reply("/mini/events/customCheckpointRecord", {});
        ASSERT_TRUE(VoskarSDK_Settings::apply("api=" + server.address()));
    }
    void startTracked(bool tracking = true) {
        useHost({tracking ? "tracking=1" : "tracking=0"});
        startSdk();
    }
    void at(std::int64_t millis) { eng::setClockOverride(kT0 + millis); }
    std::vector<std::string> levelBodies() {
        EXPECT_TRUE(stepUntilIdle());
        std::vector<std::string> bodies;
        for (const auto& request : server.seen())
            if (request.path == kLevelPath) bodies.push_back(request.body);
        return bodies;
    }

    sdktest::SdkServer server;
};

TEST_F(ServerRecords, ALevelStartPostsTheExactBodyWithTheSdkHeaders) {
    startTracked();
    VoskarSDKManager::GetInstance().DotGameStart("pingtu", 3);
    ASSERT_TRUE(stepUntilIdle());
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    const sdktest::Seen& request = seen.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kLevelPath);
    EXPECT_EQ(request.body, R"({"gameVersion":"1","level":"3","model":"pingtu","time":"0","type":"0"})");
    EXPECT_EQ(request.header("channel"), "desktop");
    EXPECT_EQ(request.header("platform"), "2");
    EXPECT_EQ(request.header("umid"), VoskarSDK_Settings::kDefaultAppKey);
    EXPECT_EQ(request.header("uuid"), VoskarSDK_ConfigData::openid_uuid);
    EXPECT_EQ(request.header("uuid").size(), 32u);
    EXPECT_EQ(request.header("device"),
              R"({"sdkVersion":"","platformVersion":"","androidVersion":"","model":"","networkType":""})");
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_TRUE(logged("---dot start"));
}

TEST_F(ServerRecords, TheAppKeyIsASettingAndNoLogLineShowsItOrTheDeviceId) {
    ASSERT_TRUE(VoskarSDK_Settings::apply("umid=feedc0de0000111122223333"));
    startTracked();
    VoskarSDKManager::GetInstance().DotGameStart("classic", 1);
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen().front().header("umid"), "feedc0de0000111122223333");
    const std::string deviceId = VoskarSDK_ConfigData::openid_uuid;
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find("feedc0de0000111122223333"), std::string::npos) << line;
        EXPECT_EQ(line.find(deviceId), std::string::npos) << line;
    }
}

struct ClockCase {
    const char* name;
    std::vector<std::pair<int, std::int64_t>> steps;  // (action, milliseconds after T0)
    std::vector<std::string> times;                   // the "time" member of each record sent
    bool droppedWithLog;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelClock : public ServerRecords, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(LevelClock, MeasuresWholeSecondsFromTheLatestStart) {
    const ClockCase& c = GetParam();
    startTracked();
    auto& manager = VoskarSDKManager::GetInstance();
    for (const auto& [action, millis] : c.steps) {
        at(millis);
        if (action == 0) manager.DotGameStart("classic", 7);
        if (action == 1) manager.DotGameFinish("classic", 7);
        if (action == 2) manager.DotGameFail("classic", 7);
    }
    std::vector<std::string> times;
    for (const auto& body : levelBodies()) {
        auto parsed = nlohmann::json::parse(body);
        if (parsed["type"] != "0") times.push_back(parsed["time"]);
    }
    EXPECT_EQ(times, c.times) << c.name;
    EXPECT_EQ(logged("游戏时长异常"), c.droppedWithLog) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LevelClock,
    ::testing::Values(ClockCase{"under a second is sent as 0", {{0, 0}, {1, 400}}, {"0"}, false},
                      ClockCase{"seconds are truncated", {{0, 0}, {1, 61'900}}, {"61"}, false},
                      ClockCase{"a second failure is dropped", {{0, 0}, {2, 5'000}, {2, 6'000}}, {"5"}, true},
                      ClockCase{"a restart measures from the second start",
                                {{0, 0}, {0, 10'000}, {1, 13'500}},
                                {"3"},
                                false},
                      ClockCase{"a finish without a start is dropped", {{1, 2'000}}, {}, true},
                      ClockCase{"a clock set back is sent as 0", {{0, 10'000}, {1, 0}}, {"0"}, false}));

TEST_F(ServerRecords, WithTheTrackingSwitchOffNoRecordIsSentButTheStartIsLogged) {
    startTracked(false);
    VoskarSDKManager::GetInstance().DotGameStart("classic", 1);
    VoskarSDKManager::GetInstance().DotGameFinish("classic", 1);
    stepFrames(5);
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_TRUE(server.seen().empty());
    EXPECT_TRUE(logged("---dot start"));
}

TEST_F(ServerRecords, WithoutAnApiServerNothingIsSentAndEventsLogNothing) {
    VoskarSDK_Settings::reset();
    startTracked();
    EXPECT_EQ(countLogged("no API server is set"), 1u);
    const std::size_t before = logLines.size();
    VoskarSDKManager::GetInstance().DotGameStart("classic", 1);
    VoskarSDKManager::GetInstance().DotGameFinish("classic", 1);
    stepFrames(5);
    EXPECT_TRUE(server.seen().empty());
    // Only the manager's own start line, nothing per record.
    EXPECT_EQ(logLines.size() - before, 1u);
}

TEST_F(ServerRecords, TheDefaultPlatformSendsCustomEventsAndAndroidSendsThemToTheHostOnly) {
    auto& host = useHost({"tracking=1"});
    startSdk();
    at(1234);
    VoskarSDKManager::GetInstance().CustomEventDot("VideoStart_revive");
    stepFrames(3);
    EXPECT_EQ(host.countCalls("gameEvent"), 1u);
    EXPECT_TRUE(server.seen().empty());

    VoskarSDKBase defaultPlatform;
    defaultPlatform.haveTrack = true;
    defaultPlatform.CustomEventDot("VideoStart_revive");
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen().front().path, "/mini/events/customCheckpointRecord");
    EXPECT_EQ(server.seen().front().body,
              std::string(R"({"event":"VideoStart_revive","gameVersion":"-1","time":")") +
                  std::to_string(kT0 + 1234) + R"(","type":"-1"})");
}

TEST_F(ServerRecords, AdvertisingRecordsWaitForTheLoginSwitch) {
    server.reply("/mini/events/adRecord", {});
    startTracked();
    VoskarSDKBase& platform = *VoskarSDKManager::GetInstance().sdk;
    platform.adTrackPust("show", "video", "unit-1");
    stepFrames(3);
    EXPECT_TRUE(server.seen().empty());
    platform.ad_track_log = false;
    platform.adTrackPust("show", "video", "unit-1");
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen().front().body,
              R"({"action":"show","clickLocation":"","location":"","advertId":"unit-1","type":"video"})");
}

}  // namespace
