/*
 * Runs httpPerformBlocking against the loopback server, once for a complete POST exchange and once
 * for a request whose time-out ends long before the server answers.
 */
#include "engine/net/http_blocking.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/engine/net/loopback_server.h"

namespace {

using namespace std::chrono;

TEST(HttpBlocking, ReturnsTheFinishedResponse) {
    nettest::LoopbackServer server;
    eng::HttpRequest request;
    request.method = eng::HttpMethod::Post;
    request.url = server.url("/echo");
    request.body = "{}";
    request.contentType = "application/json";
    const eng::HttpResponse response = eng::httpPerformBlocking(request);
    EXPECT_FALSE(response.isError) << response.error;
    // The echo route returns method, Content-Type, X-Probe, X-Injected and body on separate lines;
    // the two probe headers were not sent, hence the blank lines.
    EXPECT_EQ(response.body, "POST\napplication/json\n\n\n{}");
}

TEST(HttpBlocking, GivesUpAtTheRequestTimeOut) {
    nettest::LoopbackServer server;
    eng::HttpRequest request;
    request.url = server.url("/slow?ms=5000");
    request.timeout = milliseconds(200);
    const auto started = steady_clock::now();
    const eng::HttpResponse response = eng::httpPerformBlocking(request);
    // Three seconds lies well between the 200 ms time-out and the 5000 ms delay, which leaves room
    // for a slow machine.
    EXPECT_LT(steady_clock::now() - started, seconds(3));
    EXPECT_TRUE(response.isError);
}

}  // namespace
