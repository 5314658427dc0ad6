// The privacy dialog: its three views, acceptance, and the documents from the data server.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/gfx/image.h"
#include "platform/server_api.h"
#include "platform/yinsi.h"
#include "tests/platform/compliance_fixture.h"
#include "tests/platform/sdk_server.h"

namespace {

constexpr const char* kPolicyPath = "/comm/company/pemdoxi/app/src/main/assets/privacypolicy.txt";
// Only a prefix: the page number and ".jpg" follow, so page 2 ends in "agreement_2.jpg".
constexpr const char* kPagePath = "/comm/company/pemdoxi/app/src/main/assets/agreement_";

class PrivacyDialog : public ComplianceTest {
  protected:
    void SetUp() override {
        ComplianceTest::SetUp();
        useHost({"value.isProtocol=2"});
        startSdk();
    }
    // Type 1 opens the confirmation, 2 the policy and 3 the agreement. When the manager declines
    // to open a dialog this returns null and leaves the dialog member null too, which is how the
    // tests recognise a refusal.
    VoskarSDK_Yinsi* open(int type) {
        dialog = VoskarSDKManager::GetInstance().showYSConfirm(type, canvas);
        return dialog ? dialog->getComponent<VoskarSDK_Yinsi>() : nullptr;
    }
    // Needs an open dialog, since the path is followed without null checks.
    std::string policyText() const {
        auto* text = dialog->find("ysNd/Scroll/Viewport/Content/Text")->getComponent<eng::Text>();
        return text->text;
    }
    // Makes the body of a picture reply by saving a blank image and reading the file back, in
    // binary mode so that no byte is translated. Every call overwrites the same temporary file,
    // which is fine because the bytes are returned by value.
    static std::string pngOf(int width, int height) {
        eng::Image image(width, height);
        const std::string path = testing::TempDir() + "/page.png";
        EXPECT_TRUE(eng::savePng(image, path));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The result of the last open(), not owned here. Once a dialog has been closed the tests look
    // for it by name under the canvas instead of using this pointer.
    eng::GameObject* dialog = nullptr;
    sdktest::SdkServer server;
};

// The fixture's reset leaves the data server empty, so the text must appear at once and no request
// may be started.
TEST_F(PrivacyDialog, WithoutADataServerThePolicyViewShowsTheCouldNotLoadText) {
    ASSERT_NE(open(2), nullptr);
    EXPECT_FALSE(shown(dialog, "confirm"));
    EXPECT_TRUE(shown(dialog, "ysNd"));
    EXPECT_EQ(policyText(), VoskarSDK_Yinsi::couldNotLoadText());
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(PrivacyDialog, ThePolicyTextComesFromThePublishersFolder) {
    VoskarSDK_Settings::apply("data=" + server.address());
    server.reply(kPolicyPath, {200, "第一条 我们收集的信息……", "text/plain"});
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(policyText(), "第一条 我们收集的信息……");
}

TEST_F(PrivacyDialog, AFailedPolicyRequestShowsTheFixedTextNotTheClientsError) {
    VoskarSDK_Settings::apply("data=" + server.address());
    server.reply(kPolicyPath, {500, "<html>internal error</html>", "text/html"});
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(policyText(), VoskarSDK_Yinsi::couldNotLoadText());
}

// Matching is exact, including case: "peMdo" has its own folder, while "PEMDO" and the empty name
// fall back to "voskar".
TEST(DocumentFolders, FollowThePublisherName) {
    const std::pair<const char*, const char*> cases[] = {
        {"peMdo", "pemdoxi"},   {"vosKar", "voskar"}, {"korvapi", "korvapi"},
        {"brelmot", "brelmot"}, {"tesvig", "tesvig"}, {"morvaTelkiPoRusk", "mtporusk"},
        {"", "voskar"},         {"PEMDO", "voskar"}};
    for (const auto& [company, folder] : cases) EXPECT_EQ(sdkapi::companyFolder(company), folder) << company;
}

TEST_F(PrivacyDialog, DecliningChangesNothingAndAcceptingIsRemembered) {
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(shown(dialog, "confirm"));
    click(dialog, "confirm/no");
    // A frame passes before looking, so that a removal the click may have asked for would have
    // taken effect.
    stepFrames(1);
    EXPECT_TRUE(shown(dialog, "confirm"));
    EXPECT_FALSE(eng::preferences().hasKey("voskar_huawei_needShowOk"));

    click(dialog, "confirm/sure");
    stepFrames(1);
    EXPECT_EQ(canvas->find("yinsiConfirm"), nullptr);
    EXPECT_EQ(eng::preferences().getInt("voskar_huawei_needShowOk"), 1);
    // The stored acceptance suppresses only the confirmation; the two documents can still be
    // opened by a player who has accepted.
    EXPECT_EQ(open(1), nullptr);
    EXPECT_NE(open(2), nullptr);
    EXPECT_NE(open(3), nullptr);
}

// What closing does depends on how the document was reached. Opened as type 2 there is no
// confirmation behind it, so the whole dialog goes; reached through the confirmation's own button,
// the player gets back to that view and still has to answer.
TEST_F(PrivacyDialog, ClosingADocumentOpenedDirectlyClosesTheDialogElseReturnsToTheConfirmation) {
    ASSERT_NE(open(2), nullptr);
    click(dialog, "ysNd/closeYS");
    stepFrames(1);
    EXPECT_EQ(canvas->find("yinsiConfirm"), nullptr);

    ASSERT_NE(open(1), nullptr);
    click(dialog, "confirm/yinsi");
    EXPECT_TRUE(shown(dialog, "ysNd"));
    click(dialog, "ysNd/Back");
    stepFrames(1);
    EXPECT_FALSE(shown(dialog, "ysNd"));
    EXPECT_TRUE(shown(dialog, "confirm"));
}

TEST_F(PrivacyDialog, TheAgreementLoadsItsPagesInOrderOncePerDialog) {
    VoskarSDK_Settings::apply("data=" + server.address());
    // Three different heights make the total tell which pages arrived: 101 + 102 + 103 adds 306 to
    // the content, a sum that a lost or repeated page would change. The bodies are PNG under a
    // .jpg name, so decoding can't go by the extension.
    for (int page = 1; page <= 3; ++page)
        server.reply(kPagePath + std::to_string(page) + ".jpg", {200, pngOf(40, 100 + page), "image/png"});
    VoskarSDK_Yinsi* yinsi = open(3);
    ASSERT_NE(yinsi, nullptr);
    eng::Transform& content = dialog->find("userDescNd/Scroll/Viewport/Content")->transform();
    const float startHeight = content.sizeDelta().y;
    // Page 4 has no picture and ends the sequence. Waiting for its request matters because the
    // client may be idle for a moment between two pages, so idleness alone could stop the wait too
    // early.
    ASSERT_TRUE(stepUntil(
        [&] { return server.count(kPagePath + std::string("4.jpg")) == 1 && client.inFlight() == 0; }));
    EXPECT_EQ(yinsi->pagesLoaded(), 3);
    EXPECT_FLOAT_EQ(content.sizeDelta().y, startHeight + 101 + 102 + 103);
    EXPECT_FALSE(shown(dialog, "userDescNd/Failed"));

    // Showing the agreement again must reuse the loaded pages: the server still has four requests,
    // three pages and the one that ended the list.
    yinsi->showDetial("1");
    stepFrames(3);
    EXPECT_EQ(server.seen().size(), 4u);
    EXPECT_EQ(yinsi->pagesLoaded(), 3);
}

// The first page already fails here, so none is loaded and the notice appears. In the test above
// the failing fourth page shows no notice, because three pages came before it.
TEST_F(PrivacyDialog, AnAgreementWithoutPagesSaysItCouldNotBeLoaded) {
    VoskarSDK_Settings::apply("data=" + server.address());
    VoskarSDK_Yinsi* yinsi = open(3);
    ASSERT_NE(yinsi, nullptr);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(yinsi->pagesLoaded(), 0);
    EXPECT_TRUE(shown(dialog, "userDescNd/Failed"));
}

TEST_F(PrivacyDialog, TheHostsPrivacySwitchKeepsTheDialogAndIconAway) {
    // Set after start-up, so it acts on later openings. It outranks the type: even the policy
    // view, which otherwise opens without regard to acceptance, is refused.
    VoskarSDKManager::GetInstance().sdk->isProtocol = -1;
    EXPECT_EQ(open(2), nullptr);
    VoskarSDKManager::GetInstance().showYinsiIcon(canvas);
    EXPECT_EQ(canvas->find("voskar_yinsiIcon"), nullptr);
    EXPECT_TRUE(logged("服务器关闭隐私协议"));
}

}  // namespace
