// The SDK's web client against a loopback server: what a caller gets for good, failed and hostile replies.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "tests/platform/platform_fixture.h"
#include "tests/platform/sdk_server.h"

namespace {

class WebRequest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(VoskarSDK_Settings::apply("api=" + server.address()));
        useHost();
        startSdk();
    }
    struct Result {
        bool called = false;
        bool isErr = false;
        std::string text;
    };
    Result get(const std::string& url, bool abs) {
        Result result;
        VoskarSDK_WebRequest::GetInstance().Get(
            url,
            [&](bool isErr, const std::string& text) {
                result = {true, isErr, text};
            },
            abs);
        EXPECT_TRUE(stepUntil([&] { return result.called; }));
        return result;
    }

    sdktest::SdkServer server;
};

TEST_F(WebRequest, RelativePathsGoUnderTheBasePathAndAbsoluteOnesAsTheyStand) {
    server.reply("/mini/ping", {200, "pong", "text/plain"});
    server.reply("/ping", {200, "bare", "text/plain"});
    EXPECT_EQ(get("/ping", false).text, "pong");
    EXPECT_EQ(get(server.address() + "/ping", true).text, "bare");
}

TEST_F(WebRequest, AnEmptyFormIsPostedAsAnEmptyObject) {
    server.reply("/mini/form", {});
    bool done = false;
    VoskarSDK_WebRequest::GetInstance().Post("/form", {}, [&](bool, const std::string&) { done = true; });
    ASSERT_TRUE(stepUntil([&] { return done; }));
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen().front().body, "{}");
}

struct FailureCase {
    const char* name;
    sdktest::Reply reply;
    int timeoutMs;
    std::size_t maxReplyBytes;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class WebRequestFailure : public WebRequest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebRequestFailure, EndsAsAnErrorWithADescriptionAndALogLine) {
    const FailureCase& c = GetParam();
    server.reply("/mini/x", c.reply);
    auto& web = VoskarSDK_WebRequest::GetInstance();
    web._timeout = c.timeoutMs;
    web.maxReplyBytes = c.maxReplyBytes;
    Result result = get("/x", false);
    EXPECT_TRUE(result.isErr) << c.name;
    EXPECT_FALSE(result.text.empty()) << c.name;
    EXPECT_EQ(result.text.find(c.reply.body.substr(0, 12)), std::string::npos)
        << c.name << ": " << result.text;
    EXPECT_TRUE(logged("/mini/x failed")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, WebRequestFailure,
    ::testing::Values(
        FailureCase{"not found", {404, "<html>missing page</html>", "text/html"}, 30000, 1 << 20},
        FailureCase{"server error", {500, "<html>stack trace</html>", "text/html"}, 30000, 1 << 20},
        FailureCase{"late", {200, "{\"late\":true}", "application/json", 3000}, 300, 1 << 20},
        FailureCase{"cut off", {200, std::string(4000, 'a'), "text/plain", 0, true}, 30000, 1 << 20},
        FailureCase{"too large", {200, std::string(5000, 'b'), "text/plain"}, 30000, 1024}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(WebRequest, NoAddressFailsAtOnceWithoutTouchingTheNetwork) {
    VoskarSDK_Settings::reset();
    Result result = get("/x", false);
    EXPECT_TRUE(result.isErr);
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(WebRequest, ASlowServerNeverHoldsUpAFrame) {
    server.reply("/mini/slow", {200, "{}", "application/json", 1500});
    bool done = false;
    VoskarSDK_WebRequest::GetInstance().Get("/slow", [&](bool, const std::string&) { done = true; });
    auto longest = std::chrono::steady_clock::duration::zero();
    while (!done) {
        auto start = std::chrono::steady_clock::now();
        world.step(1 / 60.f);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        client.wait(std::chrono::milliseconds(5));
    }
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count(), 200);
}

TEST_F(WebRequest, ACallbackBoundToADestroyedOwnerDoesNotRun) {
    server.reply("/mini/late", {200, "{}", "application/json", 200});
    eng::GameObject* owner = world.createObject("Owner");
    auto* component = owner->addComponent<eng::Component>();
    bool called = false;
    VoskarSDK_WebRequest::GetInstance()._Get(
        VoskarSDK_WebRequest::getUrl() + "/late", [&](bool, const std::string&) { called = true; },
        component->handle());
    world.destroy(owner);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_FALSE(called);
}

}  // namespace
