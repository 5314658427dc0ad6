// The login endpoint's online configuration, and the platform's settings.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/platform_fixture.h"
#include "tests/platform/sdk_server.h"

namespace {

class OnlineConfig : public PlatformTest {
  protected:
    // The host is installed before the SDK starts, so the start-up and its first frame already run
    // against it.
    void SetUp() override {
        PlatformTest::SetUp();
        useHost();
        startSdk();
    }
};

TEST_F(OnlineConfig, AFullReplySetsEverySwitchInOrder) {
    auto& manager = VoskarSDKManager::GetInstance();
    // The fixture sets this to true, so it is cleared first; otherwise the check for true below
    // would pass even if the reply left the switch alone.
    VoskarSDK_GlobalValue::isAudit = false;
    // The keys must keep this spelling, "serverVersoin" included, because they are the ones the
    // reader looks up. Note the types: isOpenVideo and trackNum are strings, isAgeApp and
    // serverVersoin are numbers.
    ASSERT_TRUE(manager.applyOnlineData(
        R"({"data":{"gameConfig":{"isAgeApp":2,"serverVersoin":0,"isOpenVideo":"0","trackNum":"100","isbn":"X~Y","ad_track_log":false}}})"));
    EXPECT_EQ(VoskarSDK_ConfigData::voskar_AgeAppropriate, 2);
    EXPECT_TRUE(VoskarSDK_GlobalValue::isAudit);  // server version 0 is below the game's 1
    EXPECT_FALSE(VoskarSDK_GlobalValue::isOpenVedio);
    EXPECT_TRUE(manager.sdk->haveTrack);
    EXPECT_TRUE(manager.sdk->Leveltrack);
    EXPECT_EQ(manager.sdk->isbn, "X~Y");
    EXPECT_FALSE(manager.sdk->ad_track_log);

    // The second reply turns the switches back, which shows they follow each reply and don't
    // stick. Server version 1 is not below the game's 1, so the audit flag goes off, and a
    // trackNum of "0" ends tracking.
    ASSERT_TRUE(manager.applyOnlineData(
        R"({"data":{"gameConfig":{"isAgeApp":1,"serverVersoin":1,"isOpenVideo":"1","trackNum":"0","isbn":"","ad_track_log":true}}})"));
    EXPECT_FALSE(VoskarSDK_GlobalValue::isAudit);
    EXPECT_FALSE(manager.sdk->haveTrack);
}

// Members are applied one after another with no rollback. Here isOpenVideo is the number 1 instead
// of a string, so the call returns false: the age rating of 3 from before it stays applied, while
// isbn, which comes after it, keeps "before".
TEST_F(OnlineConfig, AMemberOfTheWrongTypeStopsThereAndKeepsWhatWasSet) {
    auto& manager = VoskarSDKManager::GetInstance();
    manager.sdk->isbn = "before";
    EXPECT_FALSE(manager.applyOnlineData(
        R"({"data":{"gameConfig":{"isAgeApp":3,"serverVersoin":5,"isOpenVideo":1,"trackNum":"100","isbn":"after"}}})"));
    EXPECT_EQ(VoskarSDK_ConfigData::voskar_AgeAppropriate, 3);
    EXPECT_TRUE(VoskarSDK_GlobalValue::isOpenVedio);
    EXPECT_EQ(manager.sdk->isbn, "before");
}

TEST_F(OnlineConfig, RepliesThatCannotBeReadChangeNothing) {
    auto& manager = VoskarSDKManager::GetInstance();
    // Read after start-up, so each unreadable reply is compared with the value really in force and
    // not with an assumed default.
    const int rating = VoskarSDK_ConfigData::voskar_AgeAppropriate;
    for (const char* reply :
         {"", "<html>", "[]", R"({"data":{"gameConfig":"x"}})", R"({"data":{"gameConfig":{"isAgeApp")"}) {
        EXPECT_FALSE(manager.applyOnlineData(reply)) << reply;
        EXPECT_EQ(VoskarSDK_ConfigData::voskar_AgeAppropriate, rating) << reply;
    }
}

// The server has no reply set for the login path, so one request serves both purposes: its query
// shows the versions sent, and its outcome takes the failure path that logs "gameconfig err".
TEST_F(OnlineConfig, TheLoginRequestCarriesBothVersionsAndAFailureKeepsTheSwitches) {
    sdktest::SdkServer server;
    VoskarSDK_Settings::apply("api=" + server.address());
    // The stored version 4 is the dataVersion expected in the URL. It and the server address are
    // set before SDKInit runs.
    eng::preferences().setInt("voskar_sdk_online_version", 4);
    VoskarSDKManager::GetInstance().SDKInit();
    EXPECT_EQ(VoskarSDKManager::GetInstance().getLoginUrl(),
              server.address() + "/mini/login/login?dataVersion=4&gameVersion=1");
    VoskarSDKManager::GetInstance().initOnlineData();
    // Both conditions are needed: the count shows that the request reached the server, and nothing
    // in flight shows that the client has finished with the reply, which the log check below
    // relies on.
    ASSERT_TRUE(stepUntil([&] { return server.count("/mini/login/login") == 1 && client.inFlight() == 0; }));
    EXPECT_EQ(server.seen().front().query, "dataVersion=4&gameVersion=1");
    EXPECT_TRUE(logged("gameconfig err"));
}

struct SettingCase {
    const char* keyValue;
    bool accepted;
};

void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.keyValue;
}

class SdkSetting : public ::testing::TestWithParam<SettingCase> {
  protected:
    // This suite doesn't use the platform fixture, and the settings are static, so an accepted
    // value would otherwise carry over into the next test.
    void TearDown() override { VoskarSDK_Settings::reset(); }
};

TEST_P(SdkSetting, AcceptsOnlyWellFormedValues) {
    EXPECT_EQ(VoskarSDK_Settings::apply(GetParam().keyValue), GetParam().accepted) << GetParam().keyValue;
}

// A server setting is a scheme of http or https and a host with an optional port; a path, another
// scheme or a missing host is refused. The last two rows cover an unknown key and a text without
// "=".
INSTANTIATE_TEST_SUITE_P(
    Values, SdkSetting,
    ::testing::Values(SettingCase{"api=https://api.example.com", true},
                      SettingCase{"api=http://127.0.0.1:8080", true},
                      SettingCase{"api=ftp://api.example.com", false},
                      SettingCase{"api=https://api.example.com/path", false},
                      SettingCase{"api=https://", false}, SettingCase{"data=https://cdn.example.com", true},
                      SettingCase{"umid=0123abcd", true}, SettingCase{"umid=", false},
                      SettingCase{"umid=a b", false}, SettingCase{"mock_project=p-1_x", true},
                      SettingCase{"video_timeout=30", true}, SettingCase{"video_timeout=0", false},
                      SettingCase{"video_timeout=abc", false}, SettingCase{"colour=red", false},
                      SettingCase{"api", false}));

// A plain test has no set-up or tear-down, so it resets the settings itself, first to see the
// defaults and last to leave none of its own behind.
TEST(SdkSettings, TheAppKeyAndMockProjectKeepTheirDefaultsUntilSet) {
    VoskarSDK_Settings::reset();
    EXPECT_EQ(VoskarSDK_Settings::appKey, "0d315267fee4cfe741bf81b9");
    EXPECT_EQ(VoskarSDK_Settings::mockProject, "b3f09e1d7c2a4b86e5d13f0a9c7b2e48");
    EXPECT_TRUE(VoskarSDK_Settings::apiServer.empty());
    EXPECT_TRUE(VoskarSDK_Settings::dataServer.empty());
    ASSERT_TRUE(VoskarSDK_Settings::apply("umid=ffff"));
    EXPECT_EQ(VoskarSDK_ConfigData::getOnlineDataId(), "ffff");
    VoskarSDK_Settings::reset();
}

}  // namespace
