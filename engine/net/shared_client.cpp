#include "engine/net/shared_client.h"

namespace eng {

HttpClient& httpClient() {
    static HttpClient client;
    return client;
}

}  // namespace eng
