// Real-name verification: the status query at start-up and the dialog's check against the server.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/real_name_status.h"
#include "platform/verified.h"
#include "tests/platform/compliance_fixture.h"
#include "tests/platform/sdk_server.h"

namespace {

constexpr const char* kQueryPath = "/app/antiAddiction/authenticationQuery";
constexpr const char* kCheckPath = "/app/antiAddiction/authenticationCheck";
constexpr const char* kGoodId = "11010519491231002X";
constexpr const char* kName = "王小明";

// isErr says that the request itself failed; reply is the text that came with it.
struct StatusCase {
    bool isErr;
    const char* reply;
    RealNameStatus status;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.reply;
}

class RealNameStatusReply : public ::testing::TestWithParam<StatusCase> {};

TEST_P(RealNameStatusReply, OnlyAReadableStatusCountsAndFailuresAreUnknown) {
    EXPECT_EQ(readRealNameStatus(GetParam().isErr, GetParam().reply), GetParam().status) << GetParam().reply;
}

// Both 0 and 1 count as verified, and other integers, here 2 and -1, as not verified. A status
// that is a string, absent or cut off is unknown, and so is a perfectly readable 0 when the
// request failed, because the error flag is decisive.
INSTANTIATE_TEST_SUITE_P(
    Replies, RealNameStatusReply,
    ::testing::Values(
        StatusCase{false, R"({"data":{"authenticationStatus":0}})", RealNameStatus::Verified},
        StatusCase{false, R"({"data":{"authenticationStatus":1}})", RealNameStatus::Verified},
        StatusCase{false, R"({"data":{"authenticationStatus":2}})", RealNameStatus::NotVerified},
        StatusCase{false, R"({"data":{"authenticationStatus":-1}})", RealNameStatus::NotVerified},
        StatusCase{false, R"({"data":{"authenticationStatus":"0"}})", RealNameStatus::Unknown},
        StatusCase{false, R"({"data":{}})", RealNameStatus::Unknown},
        StatusCase{false, R"({"data":{"authenticationStatus":0)", RealNameStatus::Unknown},
        StatusCase{false, "<html>gateway</html>", RealNameStatus::Unknown},
        StatusCase{true, R"({"data":{"authenticationStatus":0}})", RealNameStatus::Unknown}));

class RealName : public ComplianceTest {
  protected:
    // The server comes first because its address goes into the settings, and both the settings and
    // the host's isVerified value are in place before the SDK starts. Each test calls this once
    // before using server; https decides whether identity data may be sent at all.
    void start(bool https) {
        server = std::make_unique<sdktest::SdkServer>(https);
        VoskarSDK_Settings::apply("api=" + server->address());
        useHost({"value.isVerified=1"});
        startSdk();
    }
    // Creates the dialog straight from its prefab, without the status query, so the requests the
    // server sees afterwards come from the dialog alone. The frame lets the new objects start
    // before a test types into them.
    eng::GameObject* openDialog() {
        eng::GameObject* dialog = VoskarSDKManager::instantiateSdk("prefab/other/verifiedDia", canvas);
        stepFrames(1);
        return dialog;
    }
    static void type(eng::GameObject* dialog, const std::string& name, const std::string& id) {
        dialog->find("panel/NameField")->getComponent<eng::InputField>()->setText(name);
        dialog->find("panel/NumberField")->getComponent<eng::InputField>()->setText(id);
    }
    // Searches every line logged since set-up and every stored preference for the test identity.
    // It looks only for kName and kGoodId, so a test must type exactly those for the check to mean
    // anything.
    void expectNothingPersonalLogged() const {
        for (const auto& line : logLines) {
            EXPECT_EQ(line.find(kGoodId), std::string::npos) << line;
            EXPECT_EQ(line.find(kName), std::string::npos) << line;
        }
        for (const auto& entry : eng::preferences().entries()) {
            EXPECT_EQ(entry.value.find(kGoodId), std::string::npos) << entry.key;
            EXPECT_EQ(entry.value.find(kName), std::string::npos) << entry.key;
        }
    }

    // Null until start(), since each test chooses between plain HTTP and HTTPS.
    std::unique_ptr<sdktest::SdkServer> server;
};

struct QueryCase {
    const char* name;
    sdktest::Reply reply;
    bool opens;
};

void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

// RealName is already a test fixture, so the parameter is added through the interface class and
// not through TestWithParam, which would bring in a second Test base.
class RealNameQuery : public RealName, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(RealNameQuery, OpensTheDialogOnlyForAReportedUnverifiedStatus) {
    start(false);
    server->reply(kQueryPath, GetParam().reply);
    VoskarSDKManager::GetInstance().showVerified();
    // Waits for the query to arrive and for its reply to be handled; the extra frame then gives a
    // dialog time to appear before the canvas is searched.
    ASSERT_TRUE(stepUntil([&] { return server->count(kQueryPath) == 1 && client.inFlight() == 0; }));
    stepFrames(1);
    EXPECT_EQ(canvas->find("verifiedDia") != nullptr, GetParam().opens) << GetParam().name;
    EXPECT_EQ(server->seen().front().query, "uuid=" + VoskarSDK_ConfigData::openid_uuid);
}

// The dialog interrupts the player only on a clear answer. The 503 row carries status 2, which
// would open it with code 200, yet the failed request keeps it closed, as does a body that isn't
// JSON.
INSTANTIATE_TEST_SUITE_P(
    Replies, RealNameQuery,
    ::testing::Values(QueryCase{"verified", {200, R"({"data":{"authenticationStatus":0}})"}, false},
                      QueryCase{"under review", {200, R"({"data":{"authenticationStatus":1}})"}, false},
                      QueryCase{"not verified", {200, R"({"data":{"authenticationStatus":2}})"}, true},
                      QueryCase{"unknown status", {200, R"({"data":{"authenticationStatus":-1}})"}, true},
                      QueryCase{"server error", {503, R"({"data":{"authenticationStatus":2}})"}, false},
                      QueryCase{"not JSON", {200, "maintenance"}, false}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so "not verified"
        // becomes "not_verified". Only spaces are replaced here, so a new case name must not
        // contain other punctuation.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(RealName, TheQueryIsSkippedWhenTheHostTurnsItOffOrTheAgeWasConfirmed) {
    start(false);
    // This reply would open the dialog, so a query that slipped through would have a visible
    // effect as well as a recorded request.
    server->reply(kQueryPath, {200, R"({"data":{"authenticationStatus":2}})"});
    eng::preferences().setInt("voskar_ageAppropriateOk", 1);
    VoskarSDKManager::GetInstance().showVerified();
    // The two reasons to skip are tried one at a time: first the confirmed age with the host's
    // switch on, then the switch off with the confirmation removed. Set together, either could
    // hide a failure of the other.
    eng::preferences().deleteKey("voskar_ageAppropriateOk");
    VoskarSDKManager::GetInstance().sdk->isVerified = false;
    VoskarSDKManager::GetInstance().showVerified();
    stepFrames(3);
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_TRUE(server->seen().empty());
}

// The log member is a fragment of the message that names the reason for the refusal.
struct FormCase {
    const char* name;
    const char* id;
    const char* log;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.id;
}

class RealNameForm : public RealName, public ::testing::WithParamInterface<FormCase> {};

TEST_P(RealNameForm, AMalformedEntrySendsNothing) {
    // Uses HTTPS on purpose: over plain HTTP nothing is sent either, and the test couldn't tell
    // which rule had stopped the entry.
    start(true);
    eng::GameObject* dialog = openDialog();
    type(dialog, GetParam().name, GetParam().id);
    click(dialog, "panel/Confirm");
    stepFrames(3);
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_TRUE(server->seen().empty());
    EXPECT_TRUE(logged(GetParam().log));
    EXPECT_NE(canvas->find("verifiedDia"), nullptr);
}

// Each row has a single defect: an empty name with a valid number, then a valid name with 17
// characters, with the check character Y, and with region 99.
INSTANTIATE_TEST_SUITE_P(Entries, RealNameForm,
                         ::testing::Values(FormCase{"", kGoodId, "姓名填写有误"},
                                           FormCase{kName, "11010519491231002", "非法身份证号"},
                                           FormCase{kName, "11010519491231002Y", "非法身份证号"},
                                           FormCase{kName, "99010519491231002X", "非法身份证号"}));

TEST_F(RealName, AVerifiedReplyClosesTheDialogAndTheRequestCarriesThePairOverHttps) {
    start(true);
    server->reply(kCheckPath, {200, R"({"data":{"authenticationStatus":0}})"});
    eng::GameObject* dialog = openDialog();
    type(dialog, kName, kGoodId);
    click(dialog, "panel/Confirm");
    ASSERT_TRUE(stepUntil([&] { return server->count(kCheckPath) == 1 && client.inFlight() == 0; }));
    stepFrames(1);
    // A copy, so the checks below don't depend on the server's list.
    const sdktest::Seen request = server->seen().front();
    EXPECT_EQ(request.method, "POST");
    // Compares the whole body as text, so the order of the members (idNum, realName, uuid) and the
    // lack of spaces are part of what is checked.
    EXPECT_EQ(request.body, std::string(R"({"idNum":")") + kGoodId + R"(","realName":")" + kName +
                                R"(","uuid":")" + VoskarSDK_ConfigData::openid_uuid + R"("})");
    EXPECT_EQ(toasts, std::vector<std::string>{"认证成功"});
    EXPECT_EQ(canvas->find("verifiedDia"), nullptr);
    expectNothingPersonalLogged();
}

// The request succeeds but the status is 2, so the player sees one failure message and can correct
// the entry in the same dialog.
TEST_F(RealName, ARefusedPairKeepsTheDialogForAnotherTry) {
    start(true);
    server->reply(kCheckPath, {200, R"({"data":{"authenticationStatus":2}})"});
    eng::GameObject* dialog = openDialog();
    type(dialog, kName, kGoodId);
    click(dialog, "panel/Confirm");
    ASSERT_TRUE(stepUntil([&] { return server->count(kCheckPath) == 1 && client.inFlight() == 0; }));
    EXPECT_EQ(toasts, std::vector<std::string>{"信息错误，认证失败"});
    EXPECT_NE(canvas->find("verifiedDia"), nullptr);
    expectNothingPersonalLogged();
}

TEST_F(RealName, APlainHttpServerNeverReceivesTheIdentity) {
    start(false);
    // A successful reply is waiting, so the empty request list shows that the client held the data
    // back and not that the server refused it.
    server->reply(kCheckPath, {200, R"({"data":{"authenticationStatus":0}})"});
    eng::GameObject* dialog = openDialog();
    type(dialog, kName, kGoodId);
    click(dialog, "panel/Confirm");
    stepFrames(3);
    EXPECT_TRUE(server->seen().empty());
    EXPECT_TRUE(logged("needs an HTTPS API server"));
    expectNothingPersonalLogged();
}

TEST_F(RealName, AnUntrustedCertificateFailsTheCheckAndTheDialogStays) {
    start(true);
    VoskarSDK_Settings::apply("api=https://127.0.0.1:" +
                              server->address().substr(server->address().rfind(':') + 1));
    server->reply(kCheckPath, {200, R"({"data":{"authenticationStatus":0}})"});
    eng::GameObject* dialog = openDialog();
    type(dialog, kName, kGoodId);
    click(dialog, "panel/Confirm");
    // Waits for the client to become idle instead of for a request count, because the handshake
    // fails before any request reaches the server.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_TRUE(server->seen().empty());
    EXPECT_TRUE(logged("checkFun请求post失败"));
    EXPECT_TRUE(toasts.empty());
    EXPECT_NE(canvas->find("verifiedDia"), nullptr);
}

}  // namespace
