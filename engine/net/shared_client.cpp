/*
 * Keeps one client in a function-local static; httpClient() creates it when absent, while
 * httpClientIfMade() just looks and may return null.
 */
#include "engine/net/shared_client.h"

#include <memory>

namespace eng {
namespace {
std::unique_ptr<HttpClient>& sharedClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}
}  // namespace

HttpClient& httpClient() {
    auto& client = sharedClient();
    if (!client) client = std::make_unique<HttpClient>();
    return *client;
}

HttpClient* httpClientIfMade() {
    return sharedClient().get();
}

}  // namespace eng
