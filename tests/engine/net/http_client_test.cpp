/*
 * Exercises eng::HttpClient end to end against a loopback server. A request returns an HttpOp at
 * once, and the transfer then advances through poll(), which runs the callback and afterwards
 * finishes the op. The tests read results through both routes and check what reaches the server,
 * how failures are reported, the order of callbacks, and what happens on cancellation or
 * destruction of the client. Most of them drive the client with pollUntilDone, so a stuck transfer
 * fails the test instead of hanging it.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/net/loopback_server.h"

namespace {

using nettest::pollUntilDone;

// Members are destroyed in reverse order, so the client goes first and drops its open transfers
// while the server still exists.
class HttpClientTest : public ::testing::Test {
  protected:
    nettest::LoopbackServer server_;
    eng::HttpClient client_;
};

TEST_F(HttpClientTest, GetDeliversStatusBodyAndHeadersThroughCallbackAndOp) {
    int calls = 0;
    eng::HttpResponse seen;
    const eng::HttpOp op = client_.get(server_.url("/text"), {}, [&](const eng::HttpResponse& response) {
        ++calls;
        seen = response;
    });
    ASSERT_TRUE(pollUntilDone(client_, op));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seen.isError);
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.body, "hello loopback");
    EXPECT_EQ(seen.text(), "hello loopback");
    // The server sets this header as X-Served-By; the lower-case lookup shows that names match
    // regardless of case.
    EXPECT_EQ(seen.header("x-served-by"), "loopback");
    // The response stays readable through the op after the callback.
    EXPECT_EQ(op.response().body, "hello loopback");
    EXPECT_FLOAT_EQ(op.op().progress(), 1.0f);
    EXPECT_EQ(client_.inFlight(), 0u);
}

TEST_F(HttpClientTest, CallbackRunsInsidePollBeforeTheOpFinishes) {
    bool called = false;
    std::vector<std::string> order;
    const eng::HttpOp op = client_.get(server_.url("/text"), {}, [&](const eng::HttpResponse&) {
        called = true;
        order.push_back("callback");
    });
    // The handler can be added after the request was started because nothing completes before the
    // first poll().
    op.op().onDone([&] { order.push_back("op done"); });
    EXPECT_FALSE(called);  // not inside send()
    EXPECT_FALSE(op.isDone());
    ASSERT_TRUE(pollUntilDone(client_, op));
    // A handler waiting on the op can therefore rely on the callback having already run.
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "op done"}));
}

struct SentCase {
    eng::HttpMethod method;
    std::string body;
    // Passed to the client only for Put; for Post and Get it is just the value the server is
    // expected to report.
    const char* contentType;
};

class HttpRequestBody : public HttpClientTest, public ::testing::WithParamInterface<SentCase> {};

TEST_P(HttpRequestBody, ReachesTheServerWithMethodHeadersAndBody) {
    const SentCase& c = GetParam();
    eng::HttpOp op;
    const eng::HttpHeaders headers{{"X-Probe", "probe-value"}};
    // postJson takes no content type, so its rows must expect application/json, and Get ignores
    // the body of its row, which has to be empty for the echo to match.
    switch (c.method) {
        case eng::HttpMethod::Post:
            op = client_.postJson(server_.url("/echo"), c.body, headers);
            break;
        case eng::HttpMethod::Put:
            op = client_.put(server_.url("/echo"), c.body, c.contentType, headers);
            break;
        case eng::HttpMethod::Get:
            op = client_.get(server_.url("/echo"), headers);
            break;
    }
    ASSERT_TRUE(pollUntilDone(client_, op));
    const char* method = c.method == eng::HttpMethod::Post  ? "POST"
                         : c.method == eng::HttpMethod::Put ? "PUT"
                                                            : "GET";
    // For the row with the raw bytes this gives PUT, application/octet-stream, probe-value, an
    // empty line for X-Injected, and then the nine bytes of the body.
    EXPECT_EQ(op.response().body, std::string(method) + "\n" + c.contentType + "\nprobe-value\n\n" + c.body);
}

// The explicit length 9 keeps the zero byte inside the raw body; built from the literal alone, the
// string would stop after three characters.
INSTANTIATE_TEST_SUITE_P(Methods, HttpRequestBody,
                         ::testing::Values(SentCase{eng::HttpMethod::Get, "", ""},
                                           SentCase{eng::HttpMethod::Post, R"({"level":"3","type":"0"})",
                                                    "application/json"},
                                           SentCase{eng::HttpMethod::Post, "{}", "application/json"},
                                           SentCase{eng::HttpMethod::Put, std::string("raw\0bytes", 9),
                                                    "application/octet-stream"},
                                           SentCase{eng::HttpMethod::Put, "", ""}));

TEST_F(HttpClientTest, CallersContentTypeHeaderIsNotDuplicated) {
    const eng::HttpOp op =
        client_.postJson(server_.url("/echo"), "{}", {{"content-type", "text/plain"}, {"X-Probe", "p"}});
    ASSERT_TRUE(pollUntilDone(client_, op));
    // The caller's text/plain replaces the JSON default although its header name is written in
    // lower case.
    EXPECT_EQ(op.response().body, "POST\ntext/plain\np\n\n{}");
}

TEST_F(HttpClientTest, HeaderWithLineBreakIsDroppedAndLogged) {
    std::string logged;
    auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view line) { logged += line; });
    const eng::HttpOp op =
        client_.get(server_.url("/echo"), {{"X-Probe", "ok\r\nX-Injected: evil"}, {"X-Probe", "clean"}});
    ASSERT_TRUE(pollUntilDone(client_, op));
    eng::setLogSink(previous);
    // The third line holds the second X-Probe value and the fourth is empty, so the value with the
    // line break neither arrived itself nor turned into an X-Injected header.
    EXPECT_EQ(op.response().body, "GET\n\nclean\n\n");
    EXPECT_NE(logged.find("not a single line"), std::string::npos);
}

class HttpErrorStatus : public HttpClientTest, public ::testing::WithParamInterface<int> {};

TEST_P(HttpErrorStatus, IsAnErrorWithTheStatusInItsDescription) {
    eng::HttpResponse seen;
    const eng::HttpOp op = client_.get(server_.url("/status/" + std::to_string(GetParam())), {},
                                       [&](const eng::HttpResponse& response) { seen = response; });
    ASSERT_TRUE(pollUntilDone(client_, op));
    EXPECT_TRUE(seen.isError);
    EXPECT_EQ(seen.status, GetParam());
    EXPECT_NE(seen.text().find(std::to_string(GetParam())), std::string::npos);
    // The route sends this text as its body, so text() must switch to the error description when
    // isError is set.
    EXPECT_EQ(seen.text().find("error page body"), std::string::npos);  // the description, not the page
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpErrorStatus, ::testing::Values(400, 404, 500, 503));

TEST_F(HttpClientTest, StatusBelow400IsSuccessAndRedirectsAreFollowed) {
    const eng::HttpOp op = client_.get(server_.url("/redirect"));
    ASSERT_TRUE(pollUntilDone(client_, op));
    EXPECT_FALSE(op.response().isError);
    EXPECT_EQ(op.response().status, 200);
    EXPECT_EQ(op.response().body, "hello loopback");
    // The /redirect route does not set this header, but /text does, so finding it shows which
    // response the headers came from.
    EXPECT_EQ(op.response().header("X-Served-By"), "loopback");  // headers of the final response
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
    // A server is started and destroyed just to learn a port number on which nothing listens any
    // more.
    int closedPort = 0;
    {
        nettest::LoopbackServer gone;
        closedPort = gone.port();
    }
    const eng::HttpOp op = client_.get("http://127.0.0.1:" + std::to_string(closedPort) + "/text");
    ASSERT_TRUE(pollUntilDone(client_, op));
    EXPECT_TRUE(op.response().isError);
    // No HTTP response was received, so there is no status code to report and the error text has
    // to explain the failure.
    EXPECT_EQ(op.response().status, 0);
    EXPECT_FALSE(op.response().error.empty());
}

TEST_F(HttpClientTest, SchemesOtherThanHttpAreRefused) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "not a url"}) {
        const eng::HttpOp op = client_.get(url);
        // A refused URL still yields an op that finishes through polling, so callers need no
        // separate path for bad input.
        ASSERT_TRUE(pollUntilDone(client_, op)) << url;
        EXPECT_TRUE(op.response().isError) << url;
        EXPECT_TRUE(op.response().body.empty()) << url;
    }
}

TEST_F(HttpClientTest, CallbacksRunInTheOrderTransfersEnd) {
    std::vector<std::string> order;
    const eng::HttpOp slow = client_.get(server_.url("/slow?ms=300"), {},
                                         [&](const eng::HttpResponse&) { order.push_back("slow"); });
    const eng::HttpOp fast =
        client_.get(server_.url("/text"), {}, [&](const eng::HttpResponse&) { order.push_back("fast"); });
    // Both requests count as in flight as soon as they are started, before any poll.
    EXPECT_EQ(client_.inFlight(), 2u);
    ASSERT_TRUE(pollUntilDone(client_, slow));
    // Polling waited for the slow op alone, yet it drives all transfers of the client, so the fast
    // one has ended along the way.
    ASSERT_TRUE(fast.isDone());
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
    // Declared outside the callback so that the op of the nested request can still be polled after
    // the callback returns.
    eng::HttpOp second;
    const eng::HttpOp first = client_.get(server_.url("/text"), {}, [&](const eng::HttpResponse&) {
        // Starts a transfer while the client is still inside poll() delivering the first one, so
        // poll() must tolerate new requests during its callbacks.
        second = client_.get(server_.url("/bytes?bytes=10"));
    });
    ASSERT_TRUE(pollUntilDone(client_, first));
    ASSERT_TRUE(pollUntilDone(client_, second));
    EXPECT_EQ(second.response().body.size(), 10u);
}

TEST_F(HttpClientTest, CancelledRequestFinishesWithoutItsCallback) {
    bool called = false;
    const eng::HttpOp op =
        client_.get(server_.url("/slow?ms=2000"), {}, [&](const eng::HttpResponse&) { called = true; });
    // One poll gives the transfer a chance to start, so the cancel hits a request that is under
    // way.
    client_.poll();
    client_.cancel(op);
    // cancel() finishes the op itself, with no further poll needed.
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(op.response().error, "cancelled");
    // Extra polls would bring out a callback left queued by the cancelled transfer.
    for (int i = 0; i < 5; ++i) client_.poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(client_.inFlight(), 0u);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWithoutCallbacks) {
    bool called = false;
    // Lives outside the block so that the op and its response can be read after the client is
    // gone.
    eng::HttpOp op;
    {
        eng::HttpClient shortLived;
        op = shortLived.get(server_.url("/slow?ms=2000"), {},
                            [&](const eng::HttpResponse&) { called = true; });
        shortLived.poll();
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(op.response().isError);
}

}  // namespace
