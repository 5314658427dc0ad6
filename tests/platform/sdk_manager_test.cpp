// The SDK manager's start-up and what it puts on screens: device id, age badge, privacy icon, ISBN overlay.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "engine/sys/language.h"
#include "engine/ui/ui_image.h"
#include "platform/age_appropriate.h"
#include "tests/platform/compliance_fixture.h"

namespace {

class SdkManager : public ComplianceTest {};

TEST_F(SdkManager, TheFirstStartStoresARandomDeviceIdThatLaterStartsKeep) {
    useHost();
    startSdk();
    const std::string id = eng::preferences().getString("voskar_sdk_openid_uuid");
    ASSERT_EQ(id.size(), 32u);
    for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
    EXPECT_EQ(VoskarSDKManager::GetInstance().openid_uuid, id);
    EXPECT_EQ(VoskarSDK_ConfigData::openid_uuid, id);

    VoskarSDKManager::GetInstance().SDKInit();
    EXPECT_EQ(eng::preferences().getString("voskar_sdk_openid_uuid"), id);
    EXPECT_EQ(VoskarSDKManager::GetInstance().openid_uuid, id);
}

TEST_F(SdkManager, DeviceIdsOfTwoInstallsDiffer) {
    useHost();
    startSdk();
    const std::string first = VoskarSDK_ConfigData::openid_uuid;
    eng::preferences().deleteAll();
    VoskarSDKManager::GetInstance().SDKInit();
    EXPECT_NE(VoskarSDK_ConfigData::openid_uuid, first);
}

TEST_F(SdkManager, TheAndroidPlatformReadsTheHostsSwitches) {
    useHost({"tracking=1", "value.isProtocol=2", "value.AgeAppropriate=3", "value.isVerified=1", "isbn=A~B",
             "channel=store"});
    startSdk();
    auto& manager = VoskarSDKManager::GetInstance();
    EXPECT_EQ(manager.platform, "2");
    EXPECT_EQ(manager.platformString, "store");
    EXPECT_TRUE(manager.sdk->haveTrack);
    EXPECT_TRUE(manager.sdk->Leveltrack);
    EXPECT_EQ(manager.sdk->isProtocol, 2);
    EXPECT_TRUE(manager.sdk->isVerified);
    EXPECT_EQ(manager.sdk->isbn, "A~B");
    EXPECT_EQ(VoskarSDK_ConfigData::voskar_AgeAppropriate, 3);
}

TEST_F(SdkManager, WithoutANativeHostEverySwitchKeepsItsOffDeviceDefault) {
    eng::installHost(nullptr);
    startSdk();
    auto& manager = VoskarSDKManager::GetInstance();
    EXPECT_EQ(manager.sdk->isProtocol, -1);
    EXPECT_EQ(VoskarSDK_ConfigData::voskar_AgeAppropriate, -1);
    EXPECT_FALSE(manager.sdk->haveTrack);
    EXPECT_FALSE(manager.isShenhe());
    EXPECT_TRUE(VoskarSDK_GlobalValue::isAudit);  // the review switch's own default off the host
}

struct BadgeCase {
    int rating;
    const char* sprite;  // "" when no badge is added
};

void PrintTo(const BadgeCase& c, std::ostream* os) {
    *os << c.rating;
}

class AgeBadge : public SdkManager, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(AgeBadge, ShowsThePictureOfTheRating) {
    useHost();
    startSdk();
    VoskarSDK_ConfigData::voskar_AgeAppropriate = GetParam().rating;
    eng::GameObject* holder = world.createObject("age", canvas);
    VoskarSDKManager::GetInstance().showAge(holder, nullptr);
    eng::GameObject* badge = holder->find("voskar_shiling");
    if (!*GetParam().sprite) {
        EXPECT_EQ(badge, nullptr);
        return;
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getComponent<eng::UiImage>()->sprite, GetParam().sprite);
    EXPECT_FLOAT_EQ(badge->transform().localScale().x, 1.5f);
    VoskarSDKManager::GetInstance().showAge(holder, nullptr);
    EXPECT_EQ(holder->children().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ratings, AgeBadge,
                         ::testing::Values(BadgeCase{0, "VoskarSDK/image/ageAppropriate/age16"},
                                           BadgeCase{3, "VoskarSDK/image/ageAppropriate/age16"},
                                           BadgeCase{2, "VoskarSDK/image/ageAppropriate/age12"},
                                           BadgeCase{1, "VoskarSDK/image/ageAppropriate/age8"},
                                           BadgeCase{5, "VoskarSDK/image/ageAppropriate/age8"},
                                           BadgeCase{100, ""}, BadgeCase{-1, ""}));

TEST_F(SdkManager, TheBadgeOpensANewNoticeOnEveryTap) {
    useHost();
    startSdk();
    VoskarSDK_ConfigData::voskar_AgeAppropriate = 2;
    eng::GameObject* holder = world.createObject("age", canvas);
    VoskarSDKManager::GetInstance().showAge(holder, nullptr);
    click(holder, "voskar_shiling");
    click(holder, "voskar_shiling");
    int notices = 0;
    for (const auto& child : canvas->children()) notices += child->name() == "ageAppropriate" ? 1 : 0;
    EXPECT_EQ(notices, 2);
}

TEST_F(SdkManager, ThePrivacyIconStaysAwayAtRatingZeroWhileTheBadgeShows) {
    useHost();
    startSdk();
    VoskarSDKManager::GetInstance().sdk->isProtocol = 2;
    VoskarSDK_ConfigData::voskar_AgeAppropriate = 0;
    eng::GameObject* holder = world.createObject("holder", canvas);
    VoskarSDKManager::GetInstance().showYinsiIcon(holder);
    VoskarSDKManager::GetInstance().showAge(holder, nullptr);
    EXPECT_EQ(holder->find("voskar_yinsiIcon"), nullptr);
    EXPECT_NE(holder->find("voskar_shiling"), nullptr);
}

TEST_F(SdkManager, ThePrivacyIconOpensThePolicy) {
    useHost();
    startSdk();
    VoskarSDKManager::GetInstance().sdk->isProtocol = 2;
    VoskarSDK_ConfigData::voskar_AgeAppropriate = 1;
    eng::GameObject* holder = world.createObject("holder", canvas);
    VoskarSDKManager::GetInstance().showYinsiIcon(holder);
    click(holder, "voskar_yinsiIcon");
    EXPECT_TRUE(shown(canvas, "yinsiConfirm/ysNd"));
    EXPECT_FALSE(shown(canvas, "yinsiConfirm/confirm"));
}

TEST_F(SdkManager, TheIsbnTextShowsOnePieceALineAndOnlyOnce) {
    useHost({"isbn=新出审字〔2026〕1号~ISBN 978-7-0000-0000-0~出版单位：示例"});
    startSdk();
    auto& manager = VoskarSDKManager::GetInstance();
    manager.ShowIsbn(nullptr);
    eng::GameObject* overlay = manager.isbnObject();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), canvas);
    EXPECT_EQ(overlay->find("mask/Text")->getComponent<eng::Text>()->text,
              "新出审字〔2026〕1号\nISBN 978-7-0000-0000-0\n出版单位：示例");
    manager.ShowIsbn(nullptr);
    EXPECT_TRUE(logged("isbn已存在"));
    EXPECT_EQ(eng::host().countCalls("callAndroid"), 1u);  // the banner is hidden once
}

TEST_F(SdkManager, AnEmptyIsbnShowsNothing) {
    useHost();
    startSdk();
    VoskarSDKManager::GetInstance().ShowIsbn(canvas);
    EXPECT_EQ(VoskarSDKManager::GetInstance().isbnObject(), nullptr);
    EXPECT_TRUE(logged("isbn为空"));
}

struct NoticeCase {
    int rating;
    const char* language;
    const char* bodyStart;
    const char* title;
    const char* age;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.language;
}

class AgeNotice : public SdkManager, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(AgeNotice, StatesTheAgeInTheSystemLanguage) {
    const NoticeCase& c = GetParam();
    eng::setSystemLanguageOverride(c.language);
    useHost();
    startSdk();
    VoskarSDK_ConfigData::voskar_AgeAppropriate = c.rating;
    eng::GameObject* notice = VoskarSDKManager::instantiateSdk("prefab/other/ageAppropriate", canvas);
    ASSERT_NE(notice, nullptr);
    stepFrames(2);
    const std::string body =
        notice->find("panel/Scroll/Viewport/Content/Text")->getComponent<eng::Text>()->text;
    EXPECT_TRUE(body.starts_with(c.bodyStart)) << body.substr(0, 60);
    EXPECT_NE(body.find(c.age), std::string::npos);
    EXPECT_EQ(notice->find("panel/Ribbon/Title")->getComponent<eng::Text>()->text, c.title);
    eng::setSystemLanguageOverride("");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AgeNotice,
    ::testing::Values(NoticeCase{0, "Chinese (Simplified)", "1.本游戏玩法简单", "适龄提示", "年满16周岁"},
                      NoticeCase{2, "Chinese (Traditional)", "1.本游戏玩法简单", "适龄提示", "年满12周岁"},
                      NoticeCase{1, "English", "1. The game is simple", "Age Reminder",
                                 "over the age of 8 and"}));

TEST_F(SdkManager, TheNoticeFitsItsScrollContentToTheTextAndCloses) {
    useHost();
    startSdk();
    VoskarSDK_ConfigData::voskar_AgeAppropriate = 3;
    eng::GameObject* notice = VoskarSDKManager::instantiateSdk("prefab/other/ageAppropriate", canvas);
    ASSERT_NE(notice, nullptr);
    stepFrames(40);  // 0.1 s, then 0.3 s
    auto* body = notice->find("panel/Scroll/Viewport/Content/Text")->getComponent<eng::Text>();
    EXPECT_FLOAT_EQ(body->transform().parent()->sizeDelta().y, body->transform().size().y);
    click(notice, "panel/Ok");
    stepFrames(1);
    EXPECT_EQ(canvas->find("ageAppropriate"), nullptr);
}

}  // namespace
