// Certificate checks stay on: a server is trusted only with a known anchor and a matching host name.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/http_client.h"
#include "tests/engine/net/loopback_server.h"

namespace {

using nettest::pollUntilDone;

// Serves both as the server's certificate and, when passed as caFile, as the anchor the client
// checks it against.
const std::string kCert = std::string(TEST_SOURCE_DIR) + "/tests/engine/net/data/localhost.crt";
const std::string kKey = std::string(TEST_SOURCE_DIR) + "/tests/engine/net/data/localhost.key";

class HttpsTest : public ::testing::Test {
  protected:
    // The certificate makes the server speak TLS; useHttps() changes just the scheme that url()
    // writes, so both are needed.
    HttpsTest() : server_(kCert, kKey) { server_.useHttps(); }

    // The CA file is a client option, so each fetch builds its own client and returns the response
    // by value before that client is destroyed.
    eng::HttpResponse fetch(const std::string& url, const std::string& caFile) {
        eng::HttpClientOptions options;
        options.caFile = caFile;
        eng::HttpClient client(options);
        const eng::HttpOp op = client.get(url);
        EXPECT_TRUE(pollUntilDone(client, op));
        return op.response();
    }

    nettest::LoopbackServer server_;
};

TEST_F(HttpsTest, TrustedCertificateForTheHostIsAccepted) {
    const eng::HttpResponse response = fetch(server_.url("/text", "localhost"), kCert);
    EXPECT_FALSE(response.isError) << response.error;
    EXPECT_EQ(response.body, "hello loopback");
}

TEST_F(HttpsTest, UnknownIssuerIsRejected) {
    // Same server and URL as in the accepted case; the CA file alone differs, so the rejection
    // must come from the issuer check.
    const eng::HttpResponse response = fetch(server_.url("/text", "localhost"), "");
    EXPECT_TRUE(response.isError);
    EXPECT_TRUE(response.body.empty());
}

// Uses the same CA file as the accepted case and changes just the host in the URL, which isolates
// the name check.
TEST_F(HttpsTest, HostNameMismatchIsRejectedEvenWithATrustedIssuer) {
    // The certificate names only "localhost", not the address.
    const eng::HttpResponse response = fetch(server_.url("/text", "127.0.0.1"), kCert);
    EXPECT_TRUE(response.isError);
    EXPECT_TRUE(response.body.empty());
}

}  // namespace
