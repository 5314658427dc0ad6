/*
 * Runs an httplib server on its own thread and gives tests URLs for its routes, along with helpers
 * for expected bytes and for polling a client. The constructor registers the routes, binds a port
 * and returns once the accept loop runs, so url() can be used straight away. Handlers run on the
 * server's threads while the test polls the client on its own. The destructor releases waiting
 * handlers, stops the server and joins the thread.
 */
#pragma once
// A real HTTP server on 127.0.0.1 and an ephemeral port for the client tests, serving a fixed set of routes.
// Slow routes wait on a release flag so that stopping the server never waits out their full delay.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/net/http_types.h"

namespace nettest {

// Fills a string with a repeatable pattern that exposes lost or shifted blocks. The i / 251 term
// keeps it from repeating every 256 bytes: byte 0 is 0, but byte 256 is (7936 + 1) & 0xFF = 1.
inline std::string patternBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 31 + i / 251) & 0xFF);
    return bytes;
}

class LoopbackServer {
  public:
    // With a certificate and key it serves HTTPS.
    explicit LoopbackServer(const std::string& certFile = {}, const std::string& keyFile = {}) {
        if (certFile.empty())
            server_ = std::make_unique<httplib::Server>();
        else
            server_ = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
        // Routes are in place before the listening thread starts, so the route table does not
        // change while requests are served.
        addRoutes();
        // Binding here rather than on the thread makes the port known before the constructor
        // returns.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // The socket already listens; waiting for the accept loop keeps stop() from racing its start.
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Must come before stop() and join(): a /slow handler still sleeping would otherwise hold
        // up the shutdown until its delay ran out.
        released_ = true;
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    // The host can be swapped for another name of the same machine, which the TLS tests use to
    // provoke a name mismatch.
    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return std::string(https_ ? "https" : "http") + "://" + host + ":" + std::to_string(port_) + path;
    }
    void useHttps() { https_ = true; }

  private:
    // Sleeps in 5 ms steps until the delay is over or the destructor sets released_, so a released
    // handler returns within about one step.
    void waitReleasable(std::chrono::milliseconds delay) {
        const auto until = std::chrono::steady_clock::now() + delay;
        while (!released_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // A missing parameter counts as 0 and gives an empty body.
    static std::size_t sizeParam(const httplib::Request& request) {
        return request.has_param("bytes") ? std::stoul(request.get_param_value("bytes")) : 0;
    }

    void addRoutes() {
        server_->Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello loopback", "text/plain");
            response.set_header("X-Served-By", "loopback");
        });
        // Writes four lines, method, Content-Type, X-Probe and X-Injected, followed by the body; a
        // header that was not sent leaves its line empty.
        auto echo = [](const httplib::Request& request, httplib::Response& response) {
            std::string text = request.method + "\n" + request.get_header_value("Content-Type") + "\n" +
                               request.get_header_value("X-Probe") + "\n" +
                               request.get_header_value("X-Injected") + "\n" + request.body;
            response.set_content(text, "text/plain");
        };
        server_->Get("/echo", echo);
        server_->Post("/echo", echo);
        server_->Put("/echo", echo);
        server_->Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            // The first group of the route pattern, so /status/404 answers with status 404.
            response.status = std::stoi(request.matches[1]);
            response.set_content("error page body", "text/html");
        });
        server_->Get("/slow", [this](const httplib::Request& request, httplib::Response& response) {
            const int ms = request.has_param("ms") ? std::stoi(request.get_param_value("ms")) : 3000;
            waitReleasable(std::chrono::milliseconds(ms));
            response.set_content("late", "text/plain");
        });
        server_->Get("/bytes", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(patternBytes(sizeParam(request)), "application/octet-stream");
        });
        server_->Get("/chunked", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t total = sizeParam(request);
            response.set_chunked_content_provider(
                "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
                    // httplib calls this repeatedly with the number of bytes sent so far. For
                    // 200000 bytes it writes at offsets 0, 65536, 131072 and 196608, and the call
                    // at 200000 ends the body.
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    // Each piece restarts the pattern at index 0, so a body longer than 64 KiB
                    // differs from patternBytes(total); compare its size, not its bytes.
                    const std::string piece = patternBytes(std::min<std::size_t>(64 * 1024, total - offset));
                    return sink.write(piece.data(), piece.size());
                });
        });
        server_->Get("/truncated", [](const httplib::Request&, httplib::Response& response) {
            // Promises 100000 bytes, sends 1000, then drops the connection.
            response.set_content_provider(100000, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // The second call arrives with offset 1000, and
                                              // returning false aborts the transfer with 99000
                                              // promised bytes unsent.
                                              if (offset > 0) return false;
                                              const std::string piece = patternBytes(1000);
                                              sink.write(piece.data(), piece.size());
                                              return true;
                                          });
        });
        server_->Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/text");
        });
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    // Atomic because the destructor sets it on the test's thread while handlers read it on the
    // server's threads.
    std::atomic<bool> released_{false};
    int port_ = 0;
    bool https_ = false;
};

// Polls the client as the frame loop would until the op is done or the limit passes.
inline bool pollUntilDone(eng::HttpClient& client, const eng::HttpOp& op,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!op.isDone() && std::chrono::steady_clock::now() < until) {
        client.poll();
        // Waits up to 10 ms for activity instead of spinning, and skips the wait when the poll has
        // just finished the op.
        if (!op.isDone()) client.wait(std::chrono::milliseconds(10));
    }
    // False means the limit passed first, so callers assert on the result before they read the
    // response.
    return op.isDone();
}

}  // namespace nettest
