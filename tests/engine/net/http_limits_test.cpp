// Time-outs, broken transfers and body limits: the ways a slow or hostile server must not hurt the game.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "tests/engine/net/loopback_server.h"

namespace {

using namespace std::chrono;
using nettest::pollUntilDone;

// Captures error lines from the log for the duration of each test and offers fetch() to send a
// request with its own limits.
class HttpLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousSink_ = eng::setLogSink([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Error) errors_ += std::string(line) + "\n";
        });
    }
    // The installed sink writes into this fixture, so it must be replaced before the fixture is
    // destroyed.
    void TearDown() override { eng::setLogSink(previousSink_); }

    // Zero for maxBodyBytes is not a limit of zero bytes: the large-body test passes it and
    // receives more than 3 MB.
    eng::HttpOp fetch(const std::string& path, std::size_t maxBodyBytes = 0, milliseconds timeout = {}) {
        eng::HttpRequest request;
        request.url = server_.url(path);
        request.maxBodyBytes = maxBodyBytes;
        request.timeout = timeout;
        return client_.send(request);
    }

    nettest::LoopbackServer server_;
    eng::HttpClient client_;
    std::string errors_;
    eng::LogSink previousSink_;
};

TEST_F(HttpLimitsTest, TimeOutEndsTheRequestPromptly) {
    const auto started = steady_clock::now();
    const eng::HttpOp op = fetch("/slow?ms=5000", 0, milliseconds(200));
    // The figures are spaced so that they cannot be confused: the request gives up at 200 ms, the
    // test accepts up to 3 s, polling stops at 4 s and the server would answer at 5 s.
    ASSERT_TRUE(pollUntilDone(client_, op, seconds(4)));
    EXPECT_LT(steady_clock::now() - started, seconds(3));
    EXPECT_TRUE(op.response().isError);
    // The first letter is left out so that the check matches both Timed out and timed out.
    EXPECT_NE(op.response().error.find("imed out"), std::string::npos) << op.response().error;
}

TEST_F(HttpLimitsTest, ClientDefaultTimeOutAppliesWhenTheRequestHasNone) {
    eng::HttpClientOptions options;
    options.defaultTimeout = milliseconds(200);
    eng::HttpClient quick(options);
    // get() has no time-out parameter, so the 200 ms of the client options must be what ends this
    // request.
    const eng::HttpOp op = quick.get(server_.url("/slow?ms=5000"));
    ASSERT_TRUE(pollUntilDone(quick, op, seconds(4)));
    EXPECT_TRUE(op.response().isError);
}

TEST_F(HttpLimitsTest, ServerClosingMidBodyIsAnError) {
    const eng::HttpOp op = fetch("/truncated");
    ASSERT_TRUE(pollUntilDone(client_, op));
    EXPECT_TRUE(op.response().isError);
    EXPECT_FALSE(op.response().error.empty());
}

TEST_F(HttpLimitsTest, LargeBinaryBodyArrivesByteForByte) {
    // The extra 17 bytes make 3145745, so the body does not end on a round block size.
    const std::size_t size = 3 * 1024 * 1024 + 17;
    const eng::HttpOp op = fetch("/bytes?bytes=" + std::to_string(size));
    ASSERT_TRUE(pollUntilDone(client_, op));
    ASSERT_FALSE(op.response().isError) << op.response().error;
    EXPECT_EQ(op.response().bytes().size(), size);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both multi-megabyte strings on a
    // mismatch.
    EXPECT_TRUE(op.response().body == nettest::patternBytes(size));
}

TEST_F(HttpLimitsTest, BodyExactlyAtTheLimitIsAccepted) {
    // The body arrives as three pieces of 65536 bytes and one of 3392, so the total meets the
    // limit of 200000 exactly on the last piece; a check for at least the limit would wrongly
    // refuse it.
    const eng::HttpOp op = fetch("/chunked?bytes=200000", 200000);
    ASSERT_TRUE(pollUntilDone(client_, op));
    EXPECT_FALSE(op.response().isError) << op.response().error;
    EXPECT_EQ(op.response().body.size(), 200000u);
}

// The parameter is the route, which decides whether the client learns the length in advance.
class OverLongBody : public HttpLimitsTest, public ::testing::WithParamInterface<const char*> {};

// With a Content-Length the transfer is refused up front; a chunked body is cut off once it passes the limit.
TEST_P(OverLongBody, FailsLoggedAndKeepsNoPartialBody) {
    // Asks for 2000000 bytes against a limit of 1048576, so both routes overrun it by nearly a
    // megabyte.
    const eng::HttpOp op = fetch(std::string(GetParam()) + "?bytes=2000000", 1024 * 1024);
    ASSERT_TRUE(pollUntilDone(client_, op));
    EXPECT_TRUE(op.response().isError);
    EXPECT_TRUE(op.response().body.empty());
    EXPECT_NE(op.response().error.find("larger than 1048576 bytes"), std::string::npos)
        << op.response().error;
    EXPECT_NE(errors_.find("larger than 1048576 bytes"), std::string::npos) << errors_;
}

INSTANTIATE_TEST_SUITE_P(Framing, OverLongBody, ::testing::Values("/bytes", "/chunked"));

TEST_F(HttpLimitsTest, ClientWideLimitAppliesWhenTheRequestHasNone) {
    eng::HttpClientOptions options;
    options.maxBodyBytes = 1000;
    eng::HttpClient strict(options);
    // The request sets no limit of its own, so the 5000 bytes are measured against the client's
    // 1000.
    const eng::HttpOp op = strict.get(server_.url("/chunked?bytes=5000"));
    ASSERT_TRUE(pollUntilDone(strict, op));
    EXPECT_TRUE(op.response().isError);
}

}  // namespace
