#pragma once
// Asynchronous HTTP(S) client on libcurl's multi interface, driven from the frame loop: poll() once a frame
// moves every transfer along without blocking and runs completion callbacks right there, on the main
// thread. No thread is started. Peer and host certificate checks stay on; only http and https are allowed,
// also for redirects.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async.h"
#include "engine/net/http_types.h"

namespace eng {

// One request as seen by its caller: awaitable through op(), and its response readable once done.
class HttpOp {
  public:
    const AsyncOp& op() const { return state_->op; }
    bool isDone() const { return state_->op.isDone(); }
    // Until done: an error response without status.
    const HttpResponse& response() const { return state_->response; }

  private:
    friend class HttpClient;
    struct State {
        AsyncOp op;
        HttpResponse response;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class HttpClient {
  public:
    explicit HttpClient(HttpClientOptions options = {});
    // Transfers still running are cancelled as by cancelAll().
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request. The callback (optional) never runs inside send(), only inside a later poll(), before
    // the op is finished, so a routine awaiting the op resumes after the callback.
    HttpOp send(HttpRequest request, HttpCallback callback = {});
    HttpOp get(const std::string& url, HttpHeaders headers = {}, HttpCallback callback = {});
    // Content-Type application/json unless the headers name one.
    HttpOp postJson(const std::string& url, std::string jsonBody, HttpHeaders headers = {},
                    HttpCallback callback = {});
    HttpOp put(const std::string& url, std::string body, std::string contentType, HttpHeaders headers = {},
               HttpCallback callback = {});

    // Once a frame. Callbacks run in the order their transfers ended; they may send new requests.
    void poll();
    // Sleeps until a transfer has something to do or `atMost` passed; for blocking helpers and tests,
    // never for the frame loop.
    void wait(std::chrono::milliseconds atMost);

    // The op finishes with the error "cancelled" and its callback does not run.
    void cancel(const HttpOp& op);
    void cancelAll();

    std::size_t inFlight() const;
    const HttpClientOptions& options() const { return options_; }

  private:
    struct Transfer;
    void complete(Transfer& transfer, int curlResult);

    HttpClientOptions options_;
    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::vector<std::unique_ptr<Transfer>> running_;
    std::vector<std::unique_ptr<Transfer>> failedToStart_;
};

}  // namespace eng
