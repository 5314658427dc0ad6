#include "engine/net/http_blocking.h"

#include "engine/net/http_client.h"

namespace eng {

HttpResponse httpPerformBlocking(HttpRequest request, const HttpClientOptions& options) {
    using namespace std::chrono;
    const milliseconds timeout = request.timeout.count() > 0 ? request.timeout : options.defaultTimeout;
    // curl enforces the time-out; the deadline only guards against a transfer that never reports its end.
    const auto deadline = steady_clock::now() + timeout + seconds(5);

    HttpClient client(options);
    const HttpOp op = client.send(std::move(request));
    while (!op.isDone()) {
        client.poll();
        if (op.isDone()) break;
        if (steady_clock::now() > deadline) {
            client.cancel(op);
            break;
        }
        client.wait(milliseconds(50));
    }
    return op.response();
}

}  // namespace eng
